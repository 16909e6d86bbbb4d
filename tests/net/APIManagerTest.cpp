/*
 * Sends API requests to a simulated server and checks what reaches the caller, the player's
 * records and the dialogs. A test sets a fault for a path, sends a request, steps frames and
 * compares the outcome string with the host's dialogs and moves. Requests leave one at a time, so
 * a stalled one holds back whatever is queued behind it, and after many failures the queue behind
 * is not sent at all. Several tests rest on that order and on exact waiting times.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "platform/Device.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

using Sandbox::Fault;
using testing::HasSubstr;
using testing::Not;

constexpr char LOGIN[] = "/user/login";
constexpr char SYSTEM_ERROR_TEXT[] = "不具合が発生しました。\nタイトルへ戻ります。";

class APIManagerTest : public ApiFixture {
 protected:
  /// Sends a login whose actions write to `outcome`.
  APIRequest& LogIn() {
    // Each action appends its own word, so outcome shows which of them ran, how often and in which
    // order.
    return api()
        .SendLoginApi()
        .Then(Unowned([this] { outcome += "map;"; }))
        .OnCode(Unowned([this](int code) { outcome += fmt::format("code {};", code); }))
        .OnFailure(Unowned([this](const std::string& error) { outcome += "failure " + error + ";"; }))
        .OnDropped(Unowned([this] { outcome += "dropped;"; }));
  }

  std::string outcome;
};

TEST_F(APIManagerTest, SendsOneSignedRequestAtATime) {
  server.AddFault({.path = LOGIN, .stall = TimeSpan::FromSeconds(1)});
  LogIn();
  LogIn();
  Step(30);
  EXPECT_EQ(Seen(LOGIN), 1);
  EXPECT_TRUE(host().isLoading);
  StepSeconds(1);
  EXPECT_EQ(outcome, "map;map;");
  EXPECT_FALSE(host().isLoading);

  EXPECT_EQ(server.Requests().front().Text("t"), "") << "nobody signs before the first load";
  EXPECT_EQ(server.Requests().back().Text("t").size(), 64u);
  EXPECT_EQ(server.Requests().back().Int("r"), 3);
}

TEST_F(APIManagerTest, LeavesAbsentFieldsOutAndSendsEmptyOnes) {
  using Form = std::map<std::string, std::string>;
  // Every path answers with a bare code, which opens no dialog and merges nothing, so only the
  // form that was sent matters.
  server.AddFault({.path = "*", .times = Fault::ALWAYS, .errCode = 9});
  const auto formOf = [this](APIRequest& request) {
    Ask(request);
    Form form = server.Requests().back().fields;
    // These three close each form and vary from request to request. Erasing them also proves that
    // they were there.
    for (const char* closing : {"now", "t", "r"}) EXPECT_EQ(form.erase(closing), 1u);
    return form;
  };

  EXPECT_EQ(formOf(api().SendUserEditApi({.title_id = 0, .comment = "a&b=c +あ"})),
            (Form{{"pocket", "0"}, {"title_id", "0"}, {"comment", "a&b=c +あ"}}));
  // The empty list is sent as an empty text, while the nullopt behind it leaves no field at all.
  EXPECT_EQ(formOf(api().SendEquipmentSellApi(API::Ids{1, 5}, API::Ids{}, std::nullopt)),
            (Form{{"pocket", "0"}, {"user_weapon_ids", "1,5"}, {"user_armor_ids", ""}}));
  // The third entry keeps its number although the two before it are absent.
  EXPECT_EQ(formOf(api().SendGuildBattleDoEntryApi(1, {std::nullopt, std::nullopt, 23})),
            (Form{{"pocket", "0"}, {"mode", "1"}, {"entry_3", "23"}}));
  EXPECT_EQ(formOf(api().SendGuildPostAcceptMasterDelegation()), (Form{{"pocket", "none"}}));
  EXPECT_FALSE(server.Requests().back().isEncrypted);

  APIRequest& start = api().SendQuestStartApi(210101, 1, {}, {}, 0);
  // The fields travel packed in data, while now, t and r stay outside it. The line below then
  // finds the fields as the server unpacked them.
  EXPECT_THAT(start.form, testing::MatchesRegex("data=[^&]+&now=[0-9]+&t=[0-9a-f]{64}&r=[0-9]+"));
  EXPECT_EQ(formOf(start).at("item_id"), "");
  EXPECT_TRUE(host().dialogs.empty()) << "the encrypted reply was read";
}

TEST_F(APIManagerTest, EachStatusHasItsDialogAndItsWayOut) {
  struct Case {
    Fault fault;
    const char *title, *message, *outcome, *moves;
    // True where the request queued behind the failed one is not sent even after OK. Only error
    // codes 1 and 2 let it go out.
    bool holdsQueue = true;
  };
  // Replies that cannot be used, lost connections and resStatus 1 reach the caller as a failure;
  // the other verdicts only report the request as dropped. Without a message of its own, the
  // dialog falls back on the system error text.
  const Case cases[] = {
      {{.errCode = 1, .errMsg = "one"}, "ERROR", "one", "dropped;", "hide;title;", false},
      {{.errCode = 2, .errMsg = "two"}, "ERROR", "two", "dropped;", "", false},
      {{.resStatus = 1}, "ERROR", SYSTEM_ERROR_TEXT, "failure ;", "hide;title;"},
      {{.resStatus = 2, .errCode = 7, .errMsg = "go"}, "ERROR", "go", "dropped;", "screen 7;"},
      {{.resStatus = 3, .errMsg = "season"}, "ERROR", "season", "dropped;", "reload;"},
      {{.resStatus = 4, .errMsg = "no"}, "ERROR", "no", "dropped;", "reload;"},
      {{.resStatus = 201, .errMsg = "down"}, "MAINTENANCE", "down", "dropped;", "title;"},
      {{.resStatus = 300, .errMsg = "banned"}, "ERROR", "banned", "dropped;", "hide;title;"},
      {{.resStatus = 77, .errMsg = ""}, "ERROR", SYSTEM_ERROR_TEXT, "dropped;", "hide;title;"},
      {{.body = "<html>"}, "ERROR", SYSTEM_ERROR_TEXT, "failure ;", "hide;title;"},
      {{.body = "[1, 2]"}, "ERROR", SYSTEM_ERROR_TEXT, "failure ;", "hide;title;"},
      {{.body = std::string(200, '[')}, "ERROR", SYSTEM_ERROR_TEXT, "failure ;", "hide;title;"},
      {{.body = "{}", .httpStatus = 502}, "ERROR", SYSTEM_ERROR_TEXT, "failure HTTP status 502;", "hide;title;"},
      {{.cutsRequest = true}, "ERROR", SYSTEM_ERROR_TEXT, "failure the connection was cut;", "hide;title;"},
  };
  for (Case each : cases) {
    SCOPED_TRACE(each.fault.errMsg + each.fault.body.value_or(""));
    outcome = host().moves = "";
    each.fault.path = LOGIN;
    server.AddFault(each.fault);
    LogIn();
    // Seen counts over the whole test, so each case compares with the count from before its own
    // request.
    const int checksBefore = Seen("/common_api/dcheck");
    api().SendDCheckApi("1.0.0");
    Step(10);

    ASSERT_EQ(host().dialogs.size(), 1u);
    EXPECT_EQ(host().dialogs[0].title, each.title);
    EXPECT_EQ(host().dialogs[0].message, each.message);
    EXPECT_EQ(outcome, each.outcome);
    EXPECT_FALSE(host().isLoading);
    host().PressOk();
    Step(10);
    EXPECT_EQ(host().moves, each.moves);
    EXPECT_EQ(Seen("/common_api/dcheck") - checksBefore, each.holdsQueue ? 0 : 1);
    // Holds for both kinds of case, so the next one starts with an empty queue.
    EXPECT_TRUE(api().IsIdle());
  }
}

TEST_F(APIManagerTest, TakesWhatCountsAsSuccess) {
  // Status 500 with an ordinary reply passes, unlike the 502 in the cases above. An array passes
  // when its second item is the text of an object, which [1, 2] does not offer.
  for (const Fault& fault : {Fault{.path = LOGIN, .body = "{}"}, Fault{.path = LOGIN, .httpStatus = 500},
                             Fault{.path = LOGIN, .body = R"([1, "{\"user_id\": 1}"])"}}) {
    server.AddFault(fault);
    EXPECT_TRUE(Ask(LogIn()).is_object());
  }
}

TEST_F(APIManagerTest, ABareCodeIsNoMapAndMergesNothing) {
  const auto status = player()._user_status;
  // The reply carries a record beside the code, yet the code goes to OnCode, Then does not run and
  // the record is ignored.
  server.AddFault({.path = LOGIN, .patch = {{"err_code", 5}, {"user_status", {{"id", 1}}}}});
  LogIn();
  Step(5);
  EXPECT_EQ(outcome, "code 5;");
  EXPECT_EQ(player()._user_status, status);
}

TEST_F(APIManagerTest, AForcedUpdateBlocksForGoodButStillSetsTheClock) {
  server.SetNow(DateTime(2030, 1, 1));
  server.AddFault({.path = LOGIN, .resStatus = 200});
  Ask(LogIn());
  EXPECT_EQ(player().GetSystemTime().Year(), 2030);
  LogIn();
  EXPECT_FALSE(host().isLoading) << "the overlay would cover the dialog";
  host().PressOk();
  StepSeconds(1);
  EXPECT_THAT(Device::Inst().OpenedURLs(), testing::ElementsAre("market://details?id=com.example.solvantide"));
  // The second login never left: OK opens the store page but does not release the queue.
  EXPECT_EQ(Seen(LOGIN), 1);
}

TEST_F(APIManagerTest, ARetryWaitsForTheSameTransfer) {
  server.AddFault({.path = LOGIN, .times = 2, .stall = TimeSpan::FromSeconds(25)});
  LogIn();
  // Each round stops at 9.9 and then 10.1 seconds, on both sides of the ten-second limit, so the
  // dialogs come about 10 and 20 seconds after sending.
  for (int i = 0; i < 2; ++i) {
    StepSeconds(9.9);
    ASSERT_TRUE(host().dialogs.empty());
    StepSeconds(0.2);
    ASSERT_EQ(host().dialogs.at(0).title, "CAUTION");
    host().PressOk();
  }
  // 20.2 seconds have gone by, and five more pass the stall of 25. Had OK started a new transfer,
  // its stall would have begun again and Seen would give 2.
  StepSeconds(5);
  EXPECT_EQ(outcome, "map;");
  EXPECT_EQ(Seen(LOGIN), 1);

  LogIn();
  StepSeconds(11);
  host().PressCancel();
  // The reply falls due 25 seconds after sending, within this wait, and must not reach the caller
  // after Cancel.
  StepSeconds(20);
  EXPECT_EQ(outcome, "map;dropped;");
  EXPECT_EQ(host().moves, "title;");
}

TEST_F(APIManagerTest, QuietRequestsWaitOutFiveStalls) {
  server.AddFault({.path = LOGIN, .times = 2, .stall = TimeSpan::FromHours(1)});
  LogIn().Retry(APIRequest::RetryFlag::Hide);
  LogIn().Retry(APIRequest::RetryFlag::Auto);
  // Each request waits five times ten seconds. The first gives up at 50 without a dialog and only
  // then lets the second start, which has waited 49 seconds when the next checks run and shows its
  // dialog at about 100.
  StepSeconds(49);
  EXPECT_EQ(outcome, "");
  StepSeconds(50);
  EXPECT_EQ(outcome, "failure time out;");
  EXPECT_TRUE(host().dialogs.empty());
  StepSeconds(2);
  EXPECT_EQ(host().dialogs.at(0).title, "CAUTION");
}

TEST_F(APIManagerTest, RecordsReachTheStoreAfterTheCallerIsGone) {
  int refreshes = 0;
  player().hooks.refreshHeader = [&] { ++refreshes; };
  const Json member = {{"party_id", 1}, {"category", 1}, {"slot_no", 1}, {"character_id", 777}};
  server.AddFault({.path = LOGIN,
                   .patch = {{"user_status", {{"id", player().GetUserID()}, {"ap", 3}}},
                             {"user_quest_party", {{"party_id", 1}, {"name", "新しい名前"}}},
                             {"user_quest_member", Json::array({member})}}});
  auto popup = std::make_unique<Object>();
  // The action is bound to popup, which is gone before the reply arrives, so it must not run. The
  // records are merged all the same, and three kinds of them refresh the header just once.
  api().SendLoginApi().Then(popup.get(), [] { FAIL(); });
  popup.reset();
  Step(5);

  EXPECT_EQ(player()._user_status->ap, 3);
  EXPECT_EQ(player().Find<API::user_quest_party>({1})->name, "新しい名前");
  EXPECT_EQ(player().GetQuestPartyMember(1, 0).size(), 1u);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(APIManagerTest, AnotherPlayersProfileIsNotMerged) {
  const int me = player().GetUserID();
  // Both replies carry a user_status with id 42; merging either would turn the local player into
  // that one.
  server.AddFault({.path = "/user/*", .times = 2, .body = R"({"user_status": {"id": 42}})"});
  Ask(api().SendUserTopApi(42));
  Ask(api().SendUserSearchApi(42));
  EXPECT_EQ(player().GetUserID(), me);
}

TEST_F(APIManagerTest, AReaderThatThrowsEndsInTheSystemErrorDialog) {
  LogIn().Then([](const Json& reply) { (void)reply.at("missing"); });
  Step(5);
  EXPECT_EQ(host().dialogs.at(0).message, SYSTEM_ERROR_TEXT);
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(APIManagerTest, TheLogHoldsNoSecrets) {
  std::string log;
  const Logger logger([&](LogLevel, const std::string& line) { log += line; });
  // The word is sent in both arguments and comes back at the top level and inside a list, so
  // values must be masked at each of these places while the key names stay in the log.
  server.AddFault({.path = "/migration/*", .body = R"({"migration_id": "SECRET", "a": [{"password": "SECRET"}]})"});
  Ask(api().SendMigrationSetPasswordApi("SECRET", "SECRET"));
  EXPECT_THAT(log, HasSubstr("migration_id"));
  EXPECT_THAT(log, Not(HasSubstr("SECRET")));
}

}  // namespace
}  // namespace VL
