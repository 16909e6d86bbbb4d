/*
 * Checks how reply records are built from the server's JSON: which input throws, which defaults
 * stand in for absent or null values, and which keys and flags differ from their fields. Read
 * parses a literal and hands it to the record's constructor, so the fields can be compared
 * directly. Two tests need data set up first: one fills master tables that records look up, the
 * other sets the player whose post a guild page searches for.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "engine/core/Engine.h"
#include "net/replies/EventAchievementTop.h"
#include "net/replies/EventBillingTop.h"
#include "net/replies/EventComments.h"
#include "net/replies/EventGachaRate.h"
#include "net/replies/EventGachaResult.h"
#include "net/replies/EventGachaTop.h"
#include "net/replies/EventGuildBattleTop.h"
#include "net/replies/EventGuildIndex.h"
#include "net/replies/EventHomeIndex.h"
#include "net/replies/EventInformationTop.h"
#include "net/replies/EventScoutSheet.h"
#include "net/replies/EventSearchUser.h"
#include "net/replies/EventTownBlackSmithIndex.h"
#include "net/replies/EventTownShopTop.h"
#include "net/replies/guild_battle_action_log.h"
#include "player/UserDataManager.h"
#include "tests/support/MasterRows.h"

namespace VL::API {
namespace {

using testing::ElementsAre;
using testing::Pair;

template <class T>
T Read(const char* text) {
  // Both the parser and the constructor can throw. A text meant to show that the record refuses it
  // must therefore be valid JSON itself.
  return T(Json::parse(text));
}

TEST(ReplyRecords, RefuseMalformedRepliesButNotWhatIsNoMap) {
  EXPECT_ANY_THROW(Read<EventInformationTop>(R"({"information_list": [], "feeds": []})"));
  EXPECT_ANY_THROW(Read<EventScoutSheet>("{}"));
  EXPECT_ANY_THROW(Read<EventGuildIndex>(R"({"guild_members": [], "guild_board_comments": [{}]})"));
  // The 2.5 must throw instead of being cut to 2.
  EXPECT_ANY_THROW(Read<EventHomeIndex>(R"({"guild_battle_entries": [12, 2.5]})"));
  // Guardians are kept by their no, so a second entry with the same no throws instead of replacing
  // the first.
  EXPECT_ANY_THROW(Read<EventGuildBattleTop>(R"({"guild_guardians": [{"no": 1}, {"no": 1}]})"));
  EXPECT_ANY_THROW(Read<guild_battle_action_log>(R"({"action_logs": [1]})"));
  EXPECT_ANY_THROW(Read<EventGachaTop>(R"({"tabs": [], "character_ids": null})"));
  EXPECT_ANY_THROW(Read<EventGachaTop>(R"({"tabs": [], "character_ids": [2.5]})"));
  EXPECT_ANY_THROW(Read<EventBillingTop>(R"({"billing_list": [], "age_limit": null})"));

  // A reply that is no JSON object, here a number, a null and a list, leaves the fields at their
  // defaults instead of throwing.
  EXPECT_TRUE(Read<EventInformationTop>("5").feeds.empty());
  EXPECT_EQ(Read<EventComments>("null").created_at, DateTime::MinValue());
  EXPECT_EQ(Read<EventGachaResult>("[101]").rest_execution_count, -1);
}

TEST(ReplyRecords, TownStocksAndUpgrades) {
  const auto shop =
      Read<EventTownShopTop>(R"({"shop_stocks": [{"end_at": null}, {"rest_amount": 0, "is_new": true}, null]})");
  // The first stock has no rest_amount and gets -1, which keeps it apart from the second, whose
  // amount really is 0.
  EXPECT_EQ(shop.shop_stocks.at(0).rest_amount, -1);
  EXPECT_EQ(shop.shop_stocks[1].rest_amount, 0);
  EXPECT_FALSE(shop.shop_stocks[0].end_at);
  EXPECT_FALSE(shop.shop_stocks[0].is_new);
  EXPECT_TRUE(shop.shop_stocks[1].is_new);

  // The key 015 is 15 written with a leading zero, and its empty list takes nothing away from the
  // two entries under 15.
  auto smith = Read<EventTownBlackSmithIndex>(
      R"({"upgrade_weapon_by_user_weapon_id": {"15": [{"20101": true}, {"20102": false}], "015": []}})");
  // An update with an empty list leaves weapon 15 as it was, while weapon 16, unknown until now,
  // is added with no entries.
  smith.UpdateUserEquipmentWeponIDs(Json::parse(R"({"upgrade_weapon_by_user_weapon_id": {"15": [], "16": []}})"));
  EXPECT_THAT(smith.upgrade_weapon_by_user_weapon_id,
              ElementsAre(Pair(15, ElementsAre(testing::FieldsAre(20101, true), testing::FieldsAre(20102, false))),
                          Pair(16, testing::IsEmpty())));
}

TEST(ReplyRecords, ThoseMadeFromMasterRows) {
  DBManager master;
  LoadEmptyTables(master);
  SetRows(master, DBNames::m_item_material, R"([{"id": 201, "price": 100, "sale_price": 10}])");
  SetRows(master, DBNames::m_achievement, R"([{"id": 3, "need_count": 30}])");

  // The last argument chooses the price column: true takes sale_price, 10, and false takes price,
  // 100.
  EXPECT_EQ(shop_stocks(EItemCategory::MATERIAL, 201, true).price, 10);
  EXPECT_EQ(shop_stocks(EItemCategory::MATERIAL, 201, false).price, 100);
  // Item 201 exists only among the materials. Looked up as a medal it finds no row, and the id
  // stays 0.
  EXPECT_EQ(shop_stocks(EItemCategory::MEDAL, 201, false).id, 0);
  EventAchievementTop::Achievements entry;
  entry.SetClearData(3);
  // The progress is filled from the need_count of achievement 3, so it shows as complete.
  EXPECT_EQ(entry.progress_count, 30);
}

TEST(ReplyRecords, TheGuildPageFindsThePlayersPost) {
  const ManualClock clock;
  const Engine engine;
  UserDataManager player;
  // Read passes on nothing but the text, so the record takes the player's id, 7, from shared
  // state. It has to be set before the page is parsed.
  player.Set<user_status>(Json::parse(R"({"user_status": {"id": 7}})"));
  const auto page = Read<EventGuildIndex>(R"({
    "is_my_guild": true, "rank_up_flag": 2, "guild": {"title_id": 5000000000},
    "guild_members": [null, {"user_id": 7, "post_id": 3}, {"user_id": 7, "post_id": 4}],
    "guild_battle_records": [{"date": "", "details": [null, {"guardian_id_a": 4294967297}]}]})");
  // Two members carry user 7 and the first one wins, so the post is 3 and not 4. The null member
  // before them is passed over.
  EXPECT_EQ(page.myPostID, 3);
  EXPECT_FALSE(page.rank_up_flag);
  // The title id does not fit in 32 bits, so the field has to be wider.
  EXPECT_EQ(page.guild.title_id, 5000000000);
  EXPECT_EQ(page.guild_battle_records.at(0).date, DateTime::MinValue());
  // The null entry is left out, which makes the second detail the one at index 0.
  EXPECT_THAT(page.guild_battle_records.at(0).details, testing::SizeIs(1));
  EXPECT_EQ(page.guild_battle_records[0].details.at(0).period, -1);
  // 4294967297 is 2^32 + 1, and this field keeps the low 32 bits, which are 1.
  EXPECT_EQ(page.guild_battle_records[0].details.at(0).guardian_id_a, 1);
}

TEST(ReplyRecords, KeysAndFlagsThatDifferFromTheirFields) {
  // The same key and value read differently: a 2 counts as true here but as false in the scout
  // sheet below.
  EXPECT_TRUE(Read<EventSearchUser>(R"({"users": [{"entry_12": 2}]})").users.at(0).entry_12);
  EXPECT_FALSE(Read<EventScoutSheet>(R"({"scout_sheet": {"entry_12": 2}})").entry_12);
  // The field is filled from post_user_id, not from user_id. The 9 is ignored and the null gives
  // 0.
  EXPECT_EQ(Read<EventComments>(R"({"post_user_id": null, "user_id": 9})").user_id, 0);
  // An object without the date gives MaxValue, whereas a reply that is null as a whole gives
  // MinValue.
  EXPECT_EQ(Read<EventComments>(R"({"user_id": 9})").created_at, DateTime::MaxValue());
  EXPECT_EQ(Read<EventHomeIndex>(R"({"banner_extra": [{"id": 4}]})").m_banner_extra.at(0).id, 4);

  const auto arena = Read<EventGuildBattleTop>(R"({"guild": {"id": 2, "strategy_comment": "守れ"},
    "guild_guardians": [{"no": 2, "guardian_id": 7}, null, {"no": 1, "guardian_id": 3}], "battle_result_cache": null})");
  EXPECT_EQ(arena.guild.guild.id, 2);
  // The pairs come out ordered by no, not in the order of the reply, and the null entry is
  // skipped.
  EXPECT_THAT(arena.guild_guardians, ElementsAre(Pair(1, 3), Pair(2, 7)));
  EXPECT_FALSE(arena.battle_result_cache);

  const auto shop = Read<EventBillingTop>(R"({"billing_list": [{"sale_type": 1}], "age_limit": {"1": 5000}})");
  EXPECT_EQ(shop.billing_list.at(0).sale_icon, 1);
  // The reply names only limit 1. Keys 2 and 3 are added with 0, so a reader finds all three.
  EXPECT_THAT(shop.age_limit, ElementsAre(Pair("1", 5000), Pair("2", 0), Pair("3", 0)));
}

TEST(ReplyRecords, Gacha) {
  const auto top = Read<EventGachaTop>(R"({"character_ids": [101, "205"], "tabs": [{"gachas": [
    {"id": 1, "draw_num": 10, "discount_type": 1}, {"id": 2, "draw_num": 1, "gacha_type": 3},
    {"id": 3, "draw_num": 1, "discount_end_at": "2026-01-01"}]}]})");
  // An id may come as a number or as text holding a number.
  EXPECT_THAT(top.character_ids.value(), ElementsAre(101, 205));
  EXPECT_EQ(top.tabs.at(0).GetTicketGacha().at(0)->id, 2);
  // The draw of one has a date text without a time, which comes out as MinValue. The draw of ten
  // has no date and gets MaxValue.
  EXPECT_EQ(top.tabs[0].GetOneGacha()->discount_end_at, DateTime::MinValue());
  EXPECT_EQ(top.tabs[0].GetTenGacha()->discount_end_at, DateTime::MaxValue());

  const auto rates = Read<EventGachaRate>(R"({"table": [{"character_rate": {"4": null, "5": [{"rate": "2.5"}]}}]})");
  EXPECT_FALSE(rates.table.at(0).rarity_rate);
  // The entry under key 5 lands in character_rate5, and its rate is read from text. 2.5 is exact
  // in binary, so the plain comparison holds.
  EXPECT_EQ(rates.table[0].character_rate5.at(0).rate, 2.5f);
  // An explicit null gives 0, unlike the -1 that remains when the reply is no object.
  EXPECT_EQ(Read<EventGachaResult>(R"({"rest_execution_count": null})").rest_execution_count, 0);
}

}  // namespace
}  // namespace VL::API
