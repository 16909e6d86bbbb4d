/*
 * Tests how the sandbox server treats a request from arrival to reply: what it sends back, what it
 * stores on disk, what it refuses, and how its clock drives recovery. A small trading route made
 * for these tests changes the account in several ways at once. The client sends it through its API
 * and merges the reply, so the tests can compare the client's player with the server's. Requests
 * that the client would not make itself go straight to the server's Handle.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"
#include "tests/support/ApiFixture.h"

namespace VL::Sandbox {
namespace {

using enum EItemCategory;
using testing::ElementsAre;
using testing::HasSubstr;

/// A sword and a newcomer, for gold.
void Trade(Call& call) {
  // Both grants come before the payment, so a player who cannot pay has already been given them
  // when SpendGold refuses. The refusal test relies on this order to show that the whole request
  // is undone.
  Grant(call, {EQUIPMENT_WEAPON, 1001});
  Grant(call, {CHARACTER, 1501});
  SpendGold(call, call.request.Int("price"));
}

// Defining this object is enough to make the path known to the server. The /test/ prefix keeps it
// out of the endpoints that the sweep table has to name.
const Routes ROUTES = {{"/test/trade", Trade}};

class ServerTest : public ApiFixture {
 protected:
  ServerTest() : ApiFixture("new") {
    // Gives the player 120 gold, 70 free and 50 paid, so a price can use up one kind and reach
    // into the other.
    server.ChangePlayer(
        [](Call& call) { call.account.Status().update({{"coin_2nd_free", 70}, {"coin_2nd_paid", 50}}); });
  }

  Json AskTrade(int price) { return Ask(api().Send("/test/trade", {{"price", price}}, API::StoreMerge::Records)); }
  HttpResponse Get(const std::string& path, HttpHeaders headers = {}) {
    return server.Handle({.url = path, .headers = std::move(headers)}).response.value();
  }
};

TEST_F(ServerTest, SendsOnlyTheChangedRecordsAndKeepsThemOnDisk) {
  const Json reply = AskTrade(100);
  EXPECT_EQ(reply.at("user_character").size(), 1u);
  EXPECT_EQ(reply.at("user_equipment_weapon").size(), 1u);
  EXPECT_FALSE(reply.contains("user_quest_party"));
  EXPECT_TRUE(player().GetCharacter(1501));
  // Free gold goes first: of the price of 100, 70 comes from the free gold and 30 from the paid,
  // which leaves 0 and 50 - 30 = 20.
  EXPECT_EQ(player()._user_status->coin_2nd_free, 0);
  EXPECT_EQ(player()._user_status->coin_2nd_paid, 20);

  // A second server on the same state folder knows only what the first one wrote there.
  Server restarted({.content = Files::InstallFolder() / "content", .state = folder.Path() / "server"}, clock);
  EXPECT_EQ(restarted.Player(), server.Player());
  EXPECT_EQ(restarted.ClientSettings().ToJson(), server.ClientSettings().ToJson());
}

TEST_F(ServerTest, ARefusedRequestChangesNothing) {
  const Account before = server.Player();
  // One more than the 120 gold the player has.
  EXPECT_TRUE(AskTrade(121).is_null());
  EXPECT_EQ(host().dialogs.at(0).message, "DELが不足しています。");
  EXPECT_EQ(server.Player(), before);
}

TEST_F(ServerTest, ApRecoversWithTheClockAndKeepsTheRestOfAnInterval) {
  const int full = server.Player().Status().at("max_ap");
  // The sums below start from full AP, so time passes before the 5 points are spent.
  server.SetNow(server.Now().AddHours(5));
  server.ChangePlayer([](Call& call) { SpendAp(call, 5); });
  const DateTime spentAt = server.Now();

  // 460 seconds hold two whole intervals of 180 and 100 seconds over. Two of the 5 spent points
  // are back, hence full - 3, and the end still lies 5 * 180 = 900 seconds after the spending, so
  // the 100 seconds are not lost.
  server.SetNow(spentAt.AddSeconds(2 * 180 + 100));
  Launch();
  EXPECT_EQ(player()._user_status->ap, full - 3);
  EXPECT_EQ(player()._user_status->apEndAt, spentAt.AddSeconds(5 * 180));
  // A day is far more than the missing points need, and recovery stops at the maximum.
  server.SetNow(spentAt.AddDays(1));
  Launch();
  EXPECT_EQ(player()._user_status->ap, full);
}

TEST_F(ServerTest, RejectsStrangersAndUnknownPaths) {
  Ask(api().Send("/no/such", {}, API::StoreMerge::Nothing));
  host().PressOk();
  // The client now claims another id than the one the server knows, which the server reports as a
  // fault of the signature.
  ++player()._user_status->id;
  EXPECT_TRUE(AskTrade(1).is_null());
  const HttpRequest forged{HttpMethod::POST, "/load", {{"X-App-Id-1", "device"}}, "now=1&t=&r=1"};
  EXPECT_EQ(server.Handle(forged).response->status, 403);
  EXPECT_THAT(TakeFaults(),
              ElementsAre(HasSubstr("unknown endpoint"), HasSubstr("signature"), HasSubstr("device headers")));
}

TEST_F(ServerTest, ServesThePublicFilesOnly) {
  const HttpResponse list = Get("/master/db_timestamp_list.txt?cache=1");
  EXPECT_EQ(list.status, 200);
  EXPECT_EQ(FindHeader(list.headers, "Content-Length"), std::to_string(list.body.size()));
  const std::string modified = FindHeader(list.headers, "Last-Modified").value();
  // Sending back the server's own date means the copy is current, so 304 comes without the file.
  // The old date below gets the file in full.
  EXPECT_EQ(Get("/master/db_timestamp_list.txt", {{"If-Modified-Since", modified}}).status, 304);
  EXPECT_EQ(Get("/master/db_timestamp_list.txt", {{"If-Modified-Since", "Sat, 01 Jan 2000 00:00:00 GMT"}}).status, 200);

  // A folder, a missing file and a path out of the public folder, written plainly or with %2e for
  // the dot, get the same 404.
  for (const char* path : {"/master/", "/master/none.db", "/sandbox/accounts/new.json",
                           "/master/../sandbox/accounts/new.json", "/master/%2e%2e/sandbox/accounts/new.json"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

}  // namespace
}  // namespace VL::Sandbox
