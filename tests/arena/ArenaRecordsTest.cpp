/*
 * Checks what arena records hold once they are built from JSON: the battle field with its guilds,
 * a unit with its skills, and the events that carry them. A text is parsed to Json, wrapped in a
 * SocketIOClient::Message and handed to an event's constructor, which fills plain fields and
 * nested records for the tests to read. ArenaRecordsTest supplies the skill rows and a sample
 * field that the first two tests share. The last test puts values of the wrong kind, one at a
 * time, into FULL_EVENTS and expects no event to throw and the neighbouring values to survive.
 */
#include <gmock/gmock.h>

#include "arena/live/events/EventBattleFeed.h"
#include "arena/live/events/EventBattleJoinResult.h"
#include "arena/live/events/EventChatGetResult.h"
#include "arena/live/events/EventChatPostResult.h"
#include "arena/live/events/EventDynamisOffResult.h"
#include "arena/live/events/EventGuardianChangeResult.h"
#include "arena/live/events/EventPartyChangeResult.h"
#include "arena/live/events/EventRoleChangeResult.h"
#include "arena/live/events/EventRoundEndResult.h"
#include "arena/live/events/EventSkillExeResult.h"
#include "arena/live/records/BattleFieldJson.h"
#include "arena/live/records/UnitJson.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL::Events {
namespace {

using testing::ElementsAre;

Json Parse(const char* text) { return Json::parse(text); }

// Keeps the order of the list, so one ElementsAre checks both who is in it and how it is sorted.
std::vector<int> IdsOf(const std::vector<MemberJson>& members) {
  std::vector<int> ids;
  for (const MemberJson& member : members) ids.push_back(member.user_id);
  return ids;
}

// Takes the ids from the map's keys in the map's own order; the user_id inside each member is not
// looked at.
std::vector<int> IdsOf(const OrderedMap<int, MemberJson>& members) {
  std::vector<int> ids;
  for (const auto& [id, member] : members) ids.push_back(id);
  return ids;
}

class ArenaRecordsTest : public PlayerFixture {
 protected:
  // The type decides where UnitJson files a skill: CountsSkillUsesByTab finds skill 1 among the
  // regular skills and skill 2 among the support skills. A row for 404 here would break that test,
  // which needs the id to be unknown.
  ArenaRecordsTest() { SetRows(master, DBNames::m_skill_gvg, R"([{"id": 1, "type": 1}, {"id": 2, "type": 2}])"); }

  /// Two guilds: the player's (7) with three members, and a rival with one.
  static BattleFieldJson Field() {
    // The order of the entries matters to the tests. The rival comes first, so position cannot
    // tell the sides apart; the guardian with no 2 stands before no 1; and user 1 appears with
    // role 1 and again with role 2. The closing argument 7 is the guild id that counts as the
    // player's own.
    return BattleFieldJson(Parse(R"({
      "match_id": 3, "bgm": 2, "round_no": 1, "truce_begin_at": "2026-01-01 12:00:00",
      "round_results": [{"win_guild_id": 7}], "round_begin_at": "2026-01-01 12:00:00",
      "guilds": [
        {"guild_id": 9, "members": [{"user_id": 90, "role": 1, "hp": 5, "max_hp": 50}],
         "guardian": {"guardian_id": 4, "hp": 1, "max_hp": 300}},
        {"guild_id": 7, "guardian_list": [{"no": 2, "guardian_id": 12}, {"no": 1, "guardian_id": 11}],
         "members": [{"user_id": 1, "role": 1, "attack": 100, "hp": 10, "max_hp": 80},
                     {"user_id": 2, "role": 2, "attack": 90},
                     "{\"user_id\": 3, \"role\": 1, \"attack\": 95}",
                     {"user_id": 1, "role": 2, "attack": 500}]}]})"),
                           7);
  }
};

// Members are sorted by rising attack: user 2 with 90, user 3 with 95, then user 1 with 100.
TEST_F(ArenaRecordsTest, TellsTheSidesApartAndOrdersTheWeakestFirst) {
  const BattleFieldJson field = Field();
  EXPECT_EQ(field.ownGuild.guild_id, 7);
  EXPECT_EQ(field.rivalGuild.guild_id, 9);
  // A user id listed twice keeps its first entry; a member sent as a text of JSON counts.
  EXPECT_THAT(IdsOf(field.ownGuild.members), ElementsAre(2, 3, 1));
  // With true the getter yields the members of role 1. User 1 is among them because the first
  // entry won; the second one has role 2 and would have dropped out here.
  EXPECT_THAT(IdsOf(field.GetOwnMember(true)), ElementsAre(3, 1));
  // The rival's single member has role 1, so asking for the other role gives an empty map.
  EXPECT_THAT(IdsOf(field.GetRivalMember(false)), ElementsAre());
  // An assertion rather than an expectation, because the next line indexes the list.
  ASSERT_EQ(field.ownGuild.guardian_list.size(), 2u);
  // Guardian 11 was listed second but has no 1, so the list is sorted by no.
  EXPECT_EQ(field.ownGuild.guardian_list[0].guardian_id, 11);
  // The lookup covers both guilds: 90 belongs to the rival. An id that no member has gives null,
  // even 4, which is the rival guardian's id.
  EXPECT_EQ(field.GetUser(90)->hp, 5);
  EXPECT_EQ(field.GetUser(4), nullptr);
}

// Keys differ in what their absence means: a missing round_results or match_id keeps the old
// value, while a missing truce_begin_at clears it.
TEST_F(ArenaRecordsTest, MergesOnlyWhatAnUpdateSays) {
  BattleFieldJson field = Field();
  field.Update(Parse(R"({"round_no": 2})"));
  EXPECT_EQ(field.round_no, 2);
  EXPECT_FALSE(field.truce_begin_at) << "an update without a truce ends it";
  EXPECT_EQ(field.round_results.size(), 1u);
  EXPECT_EQ(field.match_id, 3);

  // An empty round_results that is present does clear the list, unlike a missing one. The guilds
  // come in the opposite order to Field(), so they have to be matched by guild_id, and user 55 is
  // unknown to guild 7.
  field.Update(Parse(R"({"round_results": [], "guilds": [
    {"guild_id": 7, "members": [{"user_id": 1, "hp": 44}, {"user_id": 55, "hp": 1}]},
    {"guild_id": 9, "guardian": {"hp": 250, "max_hp": 1}}]})"));
  EXPECT_TRUE(field.round_results.empty());
  const MemberJson& member = *field.ownGuild.GetUser(1);
  // Only hp was sent for user 1, so it goes from 10 to 44 while role and max_hp stay at 1 and 80.
  EXPECT_EQ(member.hp, 44);
  EXPECT_EQ(member.role, 1);
  EXPECT_EQ(member.max_hp, 80);
  EXPECT_EQ(field.ownGuild.members.size(), 3u) << "a merge adds no member";
  EXPECT_EQ(field.rivalGuild.guardian->hp, 250);
  // The update did send max_hp 1 for the guardian, yet the 300 from the first reading stands; its
  // hp is what the merge takes over.
  EXPECT_EQ(field.rivalGuild.guardian->max_hp, 300);

  // Full raises hp to max_hp on both sides, for members (44 to 80) and for the guardian (250 to
  // 300).
  field.Full();
  EXPECT_EQ(field.ownGuild.GetUser(1)->hp, 80);
  EXPECT_EQ(field.rivalGuild.guardian->hp, 300);
}

// Of the three active skills one lands in each list, by its type in the master, and 404 has no row
// there.
TEST_F(ArenaRecordsTest, CountsSkillUsesByTab) {
  UnitJson unit(Parse(R"({"party_no": 1, "character_ids": [5, 6],
    "active_skills": [{"skill_id": 1, "character_id": 5}, {"skill_id": 2, "character_id": 6},
                      {"skill_id": 404, "character_id": 6}],
    "passive_skills": [{"skill_id": 9}]})"));
  EXPECT_EQ(unit.regular_skills.size(), 1u);
  EXPECT_EQ(unit.support_skills.size(), 1u) << "a skill that the master lacks is left out";
  // The JSON names no dynamis character, which reads as character id 0.
  EXPECT_EQ(unit._dynamis_character.character_id, 0);

  // UseSkill takes the character first and the skill second, and returns the count after this use,
  // hence 1 and then 2.
  EXPECT_EQ(unit.UseSkill(5, 1, UnitJson::SkillCategory::Regular), 1);
  EXPECT_EQ(unit.UseSkill(5, 1, UnitJson::SkillCategory::Regular), 2);
  // The category limits the search: skill 2 of character 6 exists, but among the support skills,
  // so looking under Regular or Guardian gives -1.
  EXPECT_EQ(unit.UseSkill(6, 2, UnitJson::SkillCategory::Regular), -1);
  EXPECT_EQ(unit.UseSkill(6, 2, UnitJson::SkillCategory::Guardian), -1);
  unit.ResetUseCount();
  EXPECT_EQ(unit.regular_skills[0].useCount, 0);
}

TEST_F(ArenaRecordsTest, ReadsAnEventsArgumentsAndTheServersTime) {
  // Wraps a text as the message that the socket would deliver; the tested constructors take their
  // values from args.
  const auto event = [](const char* args) {
    return SocketIOClient::Message{.name = "e", .text = "", .args = Json::parse(args)};
  };
  // The arguments arrive as an array around one object. The user id is read although it is a text,
  // and is_online comes out of the nested user_status.
  const EventBattleFeed feed(event(R"([{"user_id": "12", "user_status": {"is_online": 1},
                                        "now": "2026-03-04 05:06:07", "result": 2, "message": "x"}])"));
  EXPECT_EQ(feed.user_id, 12);
  EXPECT_EQ(feed.is_online, 1);
  EXPECT_EQ(feed.result, 2);
  // Building the event has a side effect: its now value becomes the player's system time.
  EXPECT_EQ(player.GetSystemTime(), DateTime::Parse("2026-03-04 05:06:07"));

  // Here the object comes without the array around it. An object where a number belongs reads as
  // 0.
  const EventBattleFeed stranger(event(R"({"user_id": {"a": 1}})"));
  EXPECT_EQ(stranger.user_id, 0);

  // Null arguments leave the event at its defaults instead of throwing.
  const EventDynamisOffResult off(event("null"));
  EXPECT_EQ(off.dynamis_gauge, 0);
  EXPECT_EQ(off.dynamis_gauge_updated_at, DateTime());

  // The array's element is itself a text of JSON and gets parsed once more. The battle field is
  // lifted out of its next_battle_field wrapper, action_log out of its messages key, and the
  // number 2 in the passive log becomes the text "2".
  const EventSkillExeResult skill(event(
      R"(["{\"next_battle_field\": {\"battle_field\": {\"round_no\": 3}}, \"action_log\": {\"messages\": \"hit\"}, \"passive_skill_log\": [\"a\", 2]}"])"));
  EXPECT_EQ(skill.nextBattleField->at("round_no"), 3);
  EXPECT_EQ(skill.action_log, "hit");
  EXPECT_THAT(skill.passive_skill_log, ElementsAre("a", "2"));
  EXPECT_FALSE(skill.skill_exe_result);
  // A missing st_updated_at becomes the largest time, whereas the missing gauge time above became
  // a default DateTime.
  EXPECT_EQ(skill.st_updated_at, DateTime::MaxValue());
}

/// Every event with every key that a record reads, nested ones too.
const char* const FULL_EVENTS[] = {
    R"({"result": 0, "user_id": 1, "message": "m", "guild_id": 7, "st": 5.5, "max_st": 10,
        "st_updated_at": "2026-01-01 12:00:00", "base_amount_st_recovery": 1.5, "max_dynamis_gauge": 100,
        "stun_begin_at": "2026-01-01 12:00:00", "cool_time_end_at": "2026-01-01 12:00:00", "selected_party": 1,
        "unit_name": "u",
        "unit": [{"party_no": 1, "hp": 1, "st": 1, "role": 1, "attack": 1, "defense": 1, "magic_attack": 1,
                  "magic_defense": 1, "character_ids": [5, 6],
                  "active_skills": [{"skill_id": 1, "skill_level": 1, "use_count": 0, "character_id": 5, "use_st": 2}],
                  "passive_skills": [{"skill_id": 9}], "dynamis_character": {"character_id": 5, "luck": 3}}],
        "battle_field": {"match_id": 3, "bgm": 1, "round_no": 1, "truce_begin_at": "2026-01-01 12:00:00",
          "round_results": [{"guardian_id_a": 1, "guardian_id_b": 2, "win_guild_id": 7, "lose_guild_id": 9}],
          "is_battle_end": 0, "round_begin_at": "2026-01-01 12:00:00", "round_end_at": "2026-01-01 12:05:00",
          "battle_begin_at": "2026-01-01 12:00:00", "battle_end_at": "2026-01-01 12:20:00",
          "guilds": [{"guild_id": 7, "guild_name": "g", "guardian_wait_time": 3,
                      "attack_chain": {"chain_count": 2, "last_chain_time": "2026-01-01 12:00:00"},
                      "guardian": {"guardian_id": 4, "hp": 1, "max_hp": 2, "cool_time_end_at": "2026-01-01 12:00:00",
                                   "active_skill_charge_list": {"3": {"charge_end_at": "2026-01-01 12:00:00"}}},
                      "guardian_list": [{"no": 1, "guardian_id": 4, "hp": 1, "attack": 1, "defense": 1,
                                         "magic_attack": 1, "magic_defense": 1, "elements": {"1": 5},
                                         "active_skills": [{"skill_id": 1}], "passive_skills": [{"skill_id": 9}]}],
                      "members": [{"user_id": 1, "user_name": "a", "role": 1, "post_id": 1, "hp": 5, "max_hp": 9,
                                   "attack": 1, "defense": 1, "magic_attack": 1, "magic_defense": 1,
                                   "buff_attack": 0.5, "buff_defense": 0.5, "buff_magic_attack": 0.5,
                                   "buff_magic_defense": 0.5, "kill_num": 1, "leader_character_id": 5, "is_stun": 0,
                                   "stun_begin_at": "2026-01-01 12:00:00", "is_dynamis_mode": 0, "is_entry": 1,
                                   "is_online": 1, "dynamis_gauge": 3, "dynamis_gauge_updated_at": "2026-01-01 12:00:00",
                                   "dynamis_clash_end_at": "2026-01-01 12:00:00",
                                   "status_ailments": {"2": {"is_fired": 1, "effect_count": 1, "rate": 5}}}]},
                     {"guild_id": 9, "members": [{"user_id": 90, "role": 2}]}]}})",
    R"({"user_id": 1, "guild_id": 7, "st": 3, "st_updated_at": "2026-01-01 12:00:00",
        "stun_begin_at": "2026-01-01 12:00:00", "dynamis_gauge": 3, "dynamis_gauge_updated_at": "2026-01-01 12:00:00",
        "skill_exe_result": {"skill_id": 1, "character_id": 5, "effect_id": 2,
                             "results": [{"user_id": 90, "role": 2, "effects": [{"effect_id": 1, "effect_value": 4}]}]},
        "battle_field": {"round_no": 2}, "next_battle_field": {"battle_field": {"round_no": 3}},
        "action_log": {"messages": "hit"}, "passive_skill_log": ["a"]})",
    R"({"user_id": 1, "user_status": {"is_online": 1}, "message_list": [{"id": 1, "type": 1, "user_id": 1, "name": "a",
        "message": "hi", "posted_at": "2026-01-01 12:00:00"}], "id": 1, "type": 1, "name": "a",
        "posted_at": "2026-01-01 12:00:00", "user_id_1": 1, "role_1": 1, "user_id_2": 2, "role_2": 2,
        "max_hp": 1, "attack": 1, "defense": 1, "magic_attack": 1, "magic_defense": 1, "st": 1, "max_st": 1,
        "dynamis_gauge": 1, "base_amount_st_recovery": 1, "max_dynamis_gauge": 1, "dynamis_character": {"character_id": 5},
        "guild_id": 7, "guardian": {"guardian_id": 4, "hp": 1}, "members": [{"user_id": 1, "hp": 2}],
        "battle_field": {"round_no": 2}})",
};

/// Copies of `map`, each with one value, at any depth, replaced by `wrong`.
void EachWithOneWrong(const Json& map, const Json& wrong, const std::function<void(const Json&)>& use) {
  // A std::function, so that the lambda can call itself. For {"a": {"b": 1}} and 7 it passes on
  // {"a": 7} and then {"a": {"b": 7}}; the outermost value itself is not replaced.
  const std::function<void(Json&, Json&)> walk = [&](Json& root, Json& value) {
    if (!value.is_structured()) return;
    for (auto& [key, inner] : value.items()) {
      // The swap happens inside the whole document, so use sees everything else intact. The old
      // value must be back before the walk goes deeper, or the nested values would be lost and two
      // places would be wrong at once.
      Json kept = std::exchange(inner, wrong);
      use(root);
      inner = std::move(kept);
      walk(root, inner);
    }
  };
  // The walk changes the document in place, so it runs on a copy; root and value start out as the
  // same object.
  Json copy = map;
  walk(copy, copy);
}

TEST_F(ArenaRecordsTest, AValueOfTheWrongKindCostsOnlyItself) {
  // Builds every event type from the same arguments, whichever of them the text was written for,
  // so keys missing for one type are covered as well.
  const auto build = [](const Json& args) {
    const SocketIOClient::Message e{.name = "e", .text = "", .args = args};
    const EventBattleJoinResult join(e);
    if (join.battleField) {
      // Merging the same damaged JSON into a copy puts Update through the same values as the
      // constructor.
      BattleFieldJson field = *join.battleField;
      field.Update(args.value("battle_field", Json::object()));
    }
    const EventSkillExeResult skill(e);
    const EventBattleFeed feed(e);
    const EventChatGetResult chat(e);
    const EventChatPostResult post(e);
    const EventDynamisOffResult off(e);
    const EventGuardianChangeResult guardian(e);
    const EventPartyChangeResult party(e);
    const EventRoleChangeResult role(e);
    const EventRoundEndResult round(e);
  };
  for (const char* text : FULL_EVENTS) {
    // An object, a small integer, an array, a text, and a number far beyond any integer type.
    // Where one happens to be of the right kind, the case simply has to pass as well.
    for (const Json& wrong : {Json::object({{"x", 1}}), Json(7), Json::array({1}), Json("x"), Json(1e300)}) {
      EachWithOneWrong(Json::parse(text), wrong,
                       [&](const Json& args) { EXPECT_NO_THROW(build(args)) << args.dump(); });
    }
  }

  // The rest of the event is kept: a skill result with an unreadable ST still unlocks its performer's skills.
  Json args = Json::parse(FULL_EVENTS[1]);
  // Two values are damaged together, one at the top and one inside the nested result; both must
  // read as 0 while skill_id, user_id and guild_id keep theirs.
  args["st"] = Json::object();
  args["skill_exe_result"]["character_id"] = Json::array({1});
  const EventSkillExeResult skill({.name = "e", .text = "", .args = args});
  EXPECT_EQ(skill.st, 0);
  EXPECT_EQ(skill.user_id, 1);
  EXPECT_EQ(skill.guild_id, 7);
  ASSERT_TRUE(skill.skill_exe_result);
  EXPECT_EQ(skill.skill_exe_result->character_id, 0);
  EXPECT_EQ(skill.skill_exe_result->skill_id, 1);

  args = Json::parse(FULL_EVENTS[0]);
  // A bad element inside a list is dropped instead of turning into 0, so 5 and 6 remain. A bad
  // single field such as hp does become 0, and max_hp beside it stays 9.
  args["unit"][0]["character_ids"] = Json::array({5, Json::object(), 6});
  args["battle_field"]["guilds"][0]["members"][0]["hp"] = "lots";
  const EventBattleJoinResult join({.name = "e", .text = "", .args = args});
  ASSERT_EQ(join.unit.size(), 1u);
  EXPECT_THAT(join.unit[0].character_ids, ElementsAre(5, 6));
  EXPECT_EQ(join.battleField->ownGuild.GetUser(1)->hp, 0);
  EXPECT_EQ(join.battleField->ownGuild.GetUser(1)->max_hp, 9);
}

}  // namespace
}  // namespace VL::Events
