/*
 * Covers how server replies become the player's records and how the player's time runs on between
 * replies. The first tests feed replies through Initialize, Set and the upsert calls, then look at
 * the order, identity and values of the stored records. The later ones move the clock and let
 * Update carry the server time, the countdowns and the state of expedition parties forward.
 */
#include "base/DictionaryExtension.h"
#include "engine/text/Text.h"
#include "player/PushNotification.h"
#include "player/records/user_recruit.h"
#include "tests/player/SmallGame.h"

namespace VL {
namespace {

using namespace API;
using StoreTest = SmallGame;

TEST_F(StoreTest, LoadsOnceAndOnlyFromAWholeReply) {
  int loads = 0;
  player.hooks.onInitialized = [&] { ++loads; };
  Json reply = {{"user_status", {{"id", 7}}}};
  player.Initialize(Json());
  // A null reply is passed over in silence, but one that lacks tables throws and leaves the player
  // unloaded, so a later whole reply can still be taken.
  EXPECT_THROW(player.Initialize(reply), ReadError);
  EXPECT_FALSE(player.IsInitialize);

// The list macro applies this to each table name, and #name turns the name into the reply's key.
// Each table gets one empty row, which is why a single character is left after the load.
#define ADD_TABLE(name) reply[#name] = Json::array({Json::object()});
  VL_LOADED_PLAYER_TABLES(ADD_TABLE)
  player.Initialize(reply);
  reply["user_status"]["id"] = 8;
  player.Initialize(reply);
  EXPECT_EQ(player.GetUserID(), 7);
  EXPECT_EQ(player._user_character.size(), 1u);
  EXPECT_EQ(loads, 1);
}

TEST_F(StoreTest, AMergedRowMovesToTheEndAndAHeldRecordKeepsItsValues) {
  const auto held = player.GetCharacter(HERO);
  // The merge puts a new record at the end instead of changing the old one. Code that holds a
  // record must fetch it again to see the new level.
  player.Upsert<user_character>(Json::parse(R"({"target": {"character_id": 1, "lv": 9}})"), "target");
  EXPECT_THAT(Column(player._user_character, &user_character::character_id), ElementsAre(SQUIRE, HERO));
  EXPECT_EQ(player.GetCharacter(HERO)->lv, 9);
  EXPECT_EQ(held->lv, 1);
}

TEST_F(StoreTest, MembersReplaceTheirWholePartyAndNoOther) {
  Merge<user_gvg_party_member>(R"([{"unit_id": 1, "party_id": 1, "slot_no": 1, "character_id": 10},
    {"unit_id": 1, "party_id": 2, "slot_no": 1, "character_id": 20},
    {"unit_id": 2, "party_id": 1, "slot_no": 1, "character_id": 30}])");
  // Rows are replaced by unit and party together, so member 10 goes although no new row has his
  // slot 1. Asked for a unit, the list keeps the stored order; asked for one party, it is sorted
  // by slot.
  Merge<user_gvg_party_member>(R"([{"unit_id": 1, "party_id": 1, "slot_no": 3, "character_id": 13},
    {"unit_id": 1, "party_id": 1, "slot_no": 2, "character_id": 12}])");
  const auto id = &user_gvg_party_member::character_id;
  EXPECT_THAT(Column(player.GetGVGPartyMember(1), id), ElementsAre(20, 13, 12));
  EXPECT_THAT(Column(player.GetGVGPartyMember(1, 1), id), ElementsAre(12, 13));

  player.remove_user_gvg_party_member(1, 1);
  EXPECT_THAT(Column(player._user_gvg_party_member, id), ElementsAre(20, 30));
}

TEST_F(StoreTest, AReplyWithoutTheKeyChangesNothing) {
  SetStatus(R"({"id": 7})");
  for (const Json& reply : {Json::object(), Json(3), Json{{"user_status", nullptr}, {"user_character", 1}}}) {
    // A missing, null or misshapen value is skipped when a single record is read, while reading a
    // whole table throws. Either way the store stays untouched.
    player.Set<user_status>(reply);
    player.Upsert<user_character>(reply);
    EXPECT_THROW(player.Set<user_character>(reply), ReadError);
    EXPECT_THROW(player.UpsertArray<user_character>(reply), ReadError);
  }
  EXPECT_EQ(player.GetUserID(), 7);
  EXPECT_EQ(player._user_character.size(), 2u);
}

TEST_F(StoreTest, ARunningRecoverySurvivesAStatusThatOmitsIt) {
  SetStatus(R"({"ap_updated_at": "2026-01-01 12:00:00", "latest_ap": {"interval": 180, "time_to_max": 600},
                "latest_ep": {"point": 4, "time_to_max": 60}})");
  EXPECT_EQ(player._user_status->apEndAt, DateTime(2026, 1, 1, 12, 10));
  EXPECT_EQ(player._user_status->latest_ep->Getpoint(), 4);
  EXPECT_FALSE(player._user_status->epEndAt) << "there is no time to count from";

  // The end time, 12:00 plus 600 seconds, is kept while ap is below max_ap. Once ap reaches the
  // maximum, the recovery and its end time are both dropped.
  SetStatus(R"({"ap": 10, "max_ap": 50})");
  EXPECT_EQ(player._user_status->apEndAt, DateTime(2026, 1, 1, 12, 10));
  SetStatus(R"({"ap": 50, "max_ap": 50})");
  EXPECT_FALSE(player._user_status->latest_ap || player._user_status->apEndAt);
}

TEST(RecordTest, FieldsThatAreNotReadByTheirOwnNameOrType) {
  // Kind 0 is the sum of all gems, 1 the paid ones, and 2 the free ones with the debug ones added.
  // The free amount is beyond 32 bits.
  const user_status status(Json::parse(R"({"coin_1st_free": 5000000000, "coin_1st_debug": 5, "coin_1st_paid": 30})"));
  EXPECT_THAT((std::array{status.GetGem(0), status.GetGem(1), status.GetGem(2), status.GetGem(3)}),
              ElementsAre(5'000'000'035, 30, 5'000'000'005, 0));
  EXPECT_FALSE(status.last_billing_at);

  const user_equipment_armor armor(Json::parse(R"({"magic_attack": 6, "is_locked": 2})"));
  EXPECT_EQ(armor.magic, 6);
  // A lock needs the value 1, so 2 reads as false, whereas entry_21 below takes 2 as true.
  EXPECT_FALSE(armor.is_locked);
  // A missing date in an object reads as the latest possible time, but a record made from
  // something other than an object keeps the earliest.
  EXPECT_EQ(armor.created_at, DateTime::MaxValue());
  EXPECT_EQ(user_equipment_armor(Json("no map")).created_at, DateTime::MinValue());

  const user_recruit::Recruit recruit(Json::parse(R"({"invite_requests": [{"entry_21": 2}]})"));
  EXPECT_TRUE(recruit.invite_requests.at(0).entry_21 && !recruit.invite_requests.at(0).entry_12);
}

TEST_F(StoreTest, FreeStampsJoinThoseThatTheServerSent) {
  SetRows(master, DBNames::m_stamp,
          R"([{"id": 1, "timing": 1}, {"id": 2, "timing": 1}, {"id": 3, "timing": 1}, {"id": 4, "timing": 2}])");
  Merge<user_stamp>(R"([{"stamp_id": 2}])");
  player.InitStamp();
  // The second call must add no duplicates. Stamp 4 has another timing and is not given for free.
  player.InitStamp();
  EXPECT_THAT(Column(player._user_stamp, &user_stamp::stamp_id), ElementsAre(2, 1, 3));
}

TEST_F(StoreTest, CharactersAreListedByKindAndBoardCellsChangeInPlace) {
  Merge<user_character>(R"([{"character_id": 404}])");
  const auto ids = [&](int pattern) { return Column(player.GetCharacters(pattern), &user_character::character_id); };
  EXPECT_THAT(ids(0), ElementsAre(HERO, SQUIRE, 404));
  EXPECT_THAT(ids(1), ElementsAre(SQUIRE));
  EXPECT_THAT(ids(2), ElementsAre(HERO));
  EXPECT_THAT(ids(3), ElementsAre());
  EXPECT_EQ(player.GetCharacter(HERO)->GetMaxLv(), 40);

  player.SetAbilityPanel(Json::parse(R"([{"x": 2, "y": 3, "panel_id": 5, "status": 1}])"));
  const auto cell = player.GetAbilityPanel(0, 2, 3);
  // Unlike a merged row, a known cell is changed in place: the held cell sees the new status and
  // keeps its panel_id. The pair 3, 2 is a different cell and is added.
  player.UpdateAbilityPanel(Json::parse(R"([{"x": 2, "y": 3, "status": 2}, {"x": 3, "y": 2, "status": 1}])"));
  EXPECT_EQ(cell->status, EAbilityPanelStatus::OPENED);
  EXPECT_EQ(cell->panel_id, 5);
  EXPECT_EQ(player._user_character_ability_panel.size(), 2u);
}

class ServerTimeTest : public SmallGame {
 protected:
  void Pass(double seconds) {
    clock.Advance(TimeSpan::FromSeconds(seconds));
    // Server time moves on only here, so advancing the clock alone leaves it standing.
    player.Update();
  }

  const DateTime noon{2030, 1, 1, 12};
};

TEST_F(ServerTimeTest, RunsOnFromTheLastReplyFrameByFrame) {
  EXPECT_EQ(player.GetSystemTime(), clock.Now());
  player.SetSystemTime(noon);
  clock.Advance(TimeSpan::FromSeconds(2));
  EXPECT_EQ(player.GetSystemTime(), noon);
  // The latest possible time is not taken as a server time. The next update then counts the whole
  // 2.5 seconds since noon, including the 2 that passed without one.
  player.SetSystemTime(DateTime::MaxValue());
  Pass(0.5);
  EXPECT_EQ(player.GetSystemTime(), noon.AddSeconds(2.5));
}

TEST_F(ServerTimeTest, CountdownsSurviveDeadLabelsAndMeddlingCallbacks) {
  player.SetSystemTime(noon);
  Text& label = Build<Text>("<text/>");
  Text& doomed = Build<Text>("<text/>");
  std::vector<std::string> calls;
  // The inner closure copies `name`, because the parameter is gone by the time the countdown ends.
  const auto note = [&](const char* name) { return Unowned([&calls, name] { calls.push_back(name); }); };

  player.SetCountDown(doomed, noon.AddSeconds(3), note("dead label"));
  const int removed = player.SetCountDown(label, noon.AddSeconds(3), note("removed"));
  player.SetCountDown(label, noon.AddSeconds(3), Unowned([&] {
                        calls.push_back("first");
                        // `removed` falls due at the same moment and was registered earlier, yet
                        // it must not fire. The callback also adds a countdown while the due ones
                        // are being handled, so the walk over them has to bear both changes.
                        player.RemoveCountDown(removed);
                        player.SetCountDown(label, noon.AddSeconds(10), note("second"));
                      }));
  // The label changes only when a full second has gathered, so two halves are needed before it
  // shows the 2 seconds left.
  Pass(0.5);
  EXPECT_EQ(label.GetText(), "");
  Pass(0.5);
  EXPECT_EQ(label.GetText(), "00:00:02");

  doomed.GetNode().Destroy();
  Step();
  for (const double seconds : {2, 7, 1}) Pass(seconds);
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(ServerTimeTest, ExpeditionPartiesAreOfferedWhenFreeAndAnnouncedWhenDue) {
  PushNotification notifications;
  notifications.is_expedition = true;
  player.SetSystemTime(noon);
  SetStatus(R"({"max_expedition_party_num": 3})");
  player.SetExpeditionParty(Json::parse(R"({"parties": {"4": {}, "1": {"end_at": "2030-01-01 11:00:00"},
    "3": {"expedition_id": 9, "is_received": 1, "end_at": "2030-01-01 11:00:00"}}})"),
                            "parties");
  EXPECT_EQ(player._user_expedition_party_member.size(), 2u);
  // Party 1 has come back but is not received, so it is still taken and 2 is the first free one.
  // Asking for expedition 9 finds party 3, which was sent there.
  EXPECT_EQ(player.GetExpeditionPartyID(0), 2);
  EXPECT_EQ(player.GetExpeditionPartyID(9), 3);

  const auto party = player.GetExpeditionParty(2);
  party->end_at = noon.AddSeconds(90.7);
  // Changing end_at alone schedules nothing; this call does, with the delay cut from 90.7 to 90
  // seconds. An end that is not in the future removes the reminder.
  player.UpdateExpeditionParty(party);
  EXPECT_EQ(device.Notifications().Scheduled().at(4).delaySeconds, 90);
  player._user_status->max_expedition_party_num = 2;
  // With a limit of 2, both allowed parties are taken, and -1 says that none is free.
  EXPECT_EQ(player.GetExpeditionPartyID(0), -1);

  party->end_at = noon;
  player.UpdateExpeditionParty(party);
  EXPECT_TRUE(device.Notifications().Scheduled().empty());

  // A party formed again keeps its place among the others.
  const auto again = std::make_shared<API::user_expedition_party_member>(1, Json::object());
  player.UpdateExpeditionParty(again);
  ASSERT_EQ(player._user_expedition_party_member.size(), 3u);
  EXPECT_EQ(player._user_expedition_party_member.front(), again);
}

}  // namespace
}  // namespace VL
