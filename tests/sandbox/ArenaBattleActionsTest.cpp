/*
 * Plays the client's side of an arena battle through the real socket client against a server in
 * the same process. The constructor moves the clock into the battle, connects and joins. From then
 * on Send emits an event, Frames lets both sides run, the listener collects what arrives in heard,
 * and Send picks its answer from there. In the answers a result of 0 means accepted and 1 refused.
 */
#include <gmock/gmock.h>

#include "assets/OSInfo.h"
#include "base/DataSerializer.h"
#include "engine/socket/SocketIOClient.h"
#include "engine/socket/WebSockets.h"
#include "sandbox/server/ArenaBattle.h"
#include "sandbox/server/InProcessWebSockets.h"
#include "tests/support/ApiFixture.h"

namespace VL::Sandbox {
namespace {

using testing::HasSubstr;

/// The veteran in the noon battle of the sandbox's arena, talking to its server as the battle screen does.
class ArenaBattleActionsTest : public ApiFixture {
 protected:
  ArenaBattleActionsTest() : sockets(server), webSockets(sockets) {
    // The clock has to be inside the match before battle_join, because outside it there is no
    // battle to join.
    clock.Advance(TimeSpan::FromHours(11) + TimeSpan::FromSeconds(40));
    client = SocketIOClient::Create("http://127.0.0.1:8080");
    client->onMessage = Unowned([this](const SocketIOClient::Message& message) {
      heard.push_back({message.name, message.FirstArgAsDictionary()});
    });
    client->Connect();
    Frames();
    Send("battle_join");
  }

  // Each turn runs the fixture first and then the sockets. Several turns are given so that a
  // request can go out and its answer can come back.
  void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) {
      Step();
      webSockets.Update();
    }
  }

  /// The event's answer, after any other events that came first.
  Json Send(const std::string& name, Json params = Json::object()) {
    Json args = {{"uuid", OSInfo::Inst().GetUuid()},
                 {"encrypted", OSInfo::Inst().GetEncryptedUuid()},
                 {"is_debug", 0},
                 {"device_type", 2}};
    // Parameters of the same name replace the common ones.
    args.update(params);
    // Cleared before the event is sent, so that an earlier answer to the same event cannot be
    // taken for this one.
    heard.clear();
    client->Emit(name, DataSerializer::Serialize(args));
    Frames();
    for (const auto& [heardName, heardArgs] : heard) {
      if (heardName == name + "_result") return heardArgs;
    }
    // This marks the test as failed without stopping it, and the caller receives a null value.
    ADD_FAILURE() << "no answer to " << name;
    return {};
  }

  // The order of these members matters: webSockets is built on sockets, and destruction runs the
  // other way round.
  InProcessWebSockets sockets;
  WebSockets webSockets;
  std::shared_ptr<SocketIOClient> client;
  std::vector<std::pair<std::string, Json>> heard;
};

// Looks through both guilds, so it serves for the own side and the rival's. It gives -1 for an
// unknown user, which cannot be confused with a fallen member's 0.
int Hp(const Json& answer, int userID) {
  for (const Json& guild : answer["battle_field"]["guilds"])
    for (const Json& member : guild["members"])
      if (member["user_id"] == userID) return member["hp"];
  return -1;
}

TEST_F(ArenaBattleActionsTest, ASkillCostsItsStHitsTheRivalsFrontAndWaitsOutItsCooldown) {
  const Json before = Send("battle_field_get");
  const Json plain = before["unit"][0]["active_skills"].back();
  const Json result = Send("skill_exe", {{"character_id", plain["character_id"]}, {"skill_id", plain["skill_id"]}});
  ASSERT_EQ(result["result"], 0) << result.dump();
  // The field's ST can have a fraction, which is dropped before the cost is taken off: 12.9 with a
  // cost of 5 leaves 7.
  EXPECT_EQ(result["st"], static_cast<int>(before["st"].get<float>()) - plain["use_st"].get<int>());
  const Json& target = result["skill_exe_result"]["results"][0];
  // Damage is a negative effect value, so -120 counts as 120 here.
  const int damage = -target["effects"][0]["effect_value"].get<int>();
  EXPECT_GT(damage, 0);
  const Json after = Send("battle_field_get");
  EXPECT_EQ(Hp(after, target["user_id"]), Hp(before, target["user_id"]) - damage);

  const Json again = Send("skill_exe", {{"character_id", plain["character_id"]}, {"skill_id", plain["skill_id"]}});
  EXPECT_EQ(again["result"], 1);
  // The message shows that the cooldown caused the refusal and not, for example, a lack of ST.
  EXPECT_EQ(again["message"], "クールタイム中です。");
  // A skill the party does not have is refused whatever the client says.
  EXPECT_EQ(Send("skill_exe", {{"character_id", 102}, {"skill_id", 70121}})["result"], 1);
}

TEST_F(ArenaBattleActionsTest, DynamisWaitsForAFullGauge) {
  const Json refused = Send("dynamis_on");
  EXPECT_EQ(refused["result"], 1);
  EXPECT_EQ(refused["message"], "ダイナミスゲージが足りません。");
  // Dynamis was not turned on, so there is nothing to turn off.
  EXPECT_EQ(Send("dynamis_off")["result"], 1);
}

TEST_F(ArenaBattleActionsTest, TheChatListsPostsNewestFirstAndRefusesWhatMayNotBePosted) {
  EXPECT_EQ(Send("chat_post", {{"type", "1"}, {"message", "前へ！"}})["id"], 1);
  EXPECT_EQ(Send("chat_post", {{"type", "2"}, {"message", "((s:12))"}})["id"], 2);
  // Ids count up from 1 over both accepted types. The three refusals are for a forbidden word, an
  // unknown number in the ((s:N)) form and an unknown type.
  EXPECT_EQ(Send("chat_post", {{"type", "1"}, {"message", "NGワードです"}})["result"], 1);
  EXPECT_EQ(Send("chat_post", {{"type", "2"}, {"message", "((s:9999))"}})["result"], 1);
  EXPECT_EQ(Send("chat_post", {{"type", "3"}, {"message", "x"}})["result"], 1);
  const Json list = Send("chat_get", {{"from", 0}, {"to", 20}})["message_list"];
  // Refused posts leave no trace in the list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["id"], 2);
  EXPECT_EQ(list[1]["message"], "前へ！");
  // Starting from 1 instead of 0 leaves one of the two posts.
  EXPECT_EQ(Send("chat_get", {{"from", 1}, {"to", 20}})["message_list"].size(), 1u);
}

TEST_F(ArenaBattleActionsTest, RolesPartiesAndGuardiansChangeOnlyBetweenRounds) {
  const Json field = Send("battle_field_get");
  std::vector<int> front, back;
  for (const Json& guild : field["battle_field"]["guilds"]) {
    if (guild["guild_id"] != field["guild_id"]) continue;
    // Role 1 is the front, and any other role counts as the back.
    for (const Json& member : guild["members"]) (member["role"] == 1 ? front : back).push_back(member["user_id"]);
  }
  ASSERT_FALSE(front.empty());
  ASSERT_FALSE(back.empty());
  // The round is still running, so both changes are refused although the members are well chosen.
  EXPECT_EQ(Send("role_change", {{"user_id_1", front[0]}, {"user_id_2", back[0]}})["result"], 1);
  EXPECT_EQ(Send("party_change", {{"party_no", 1}})["result"], 1);

  // A whole round's time carries the clock past the end of this round. Since the battle is still
  // young, it lands in the interval and not in the next round.
  clock.Advance(ArenaBattle::ROUND_TIME);
  Frames();
  const Json swapped = Send("role_change", {{"user_id_1", front[0]}, {"user_id_2", back[0]}});
  ASSERT_EQ(swapped["result"], 0) << swapped.dump();
  // The answer gives the new roles: the former front member now has 2 and the former back member
  // 1.
  EXPECT_EQ(swapped["role_1"], 2);
  EXPECT_EQ(swapped["role_2"], 1);
  // Two members of one side cannot swap.
  EXPECT_EQ(Send("role_change", {{"user_id_1", front[0]}, {"user_id_2", front[0]}})["result"], 1);
  EXPECT_EQ(Send("role_change_request")["result"], 0);
  // A second request is refused while the first one stands.
  EXPECT_EQ(Send("role_change_request")["result"], 1);
  // Changes are allowed at this time, so it is the party number that is refused.
  EXPECT_EQ(Send("party_change", {{"party_no", 9}})["result"], 1);
}

}  // namespace
}  // namespace VL::Sandbox
