/*
 * Follows the record of a running quest from the server's reply through saving, guests joining and
 * leaving, and the use of items. The fixture loads one reply and is itself the Combatants of a
 * battle, with `fighter` as its only member. A test that passes `this` to the item calls makes
 * them act on that fighter; without it they act on the HP stored in the party record.
 */
#include "base/Files.h"
#include "platform/CacheSystem.h"
#include "player/combat/Combatants.h"
#include "player/combat/QuestCharacterParam.h"
#include "tests/player/SmallGame.h"

namespace VL {
namespace {

using namespace API;
using PartyStatus = user_quest_progress::PartyStatus;

class QuestProgressTest : public SmallGame, public Combatants {
 protected:
  // The values are the ids of the m_item rows set in the constructor, so the two must change
  // together.
  enum Item { POTION = 1, ETHER, ELIXIR, FEATHER, BOOK };

  QuestProgressTest() {
    SetRows(master, DBNames::m_item, R"([{"id": 1, "type": 11, "value": 50}, {"id": 2, "type": 13, "value": 20},
      {"id": 3, "type": 16, "value": 1}, {"id": 4, "type": 21, "value": 300}, {"id": 5, "type": 3}])");
    // The reply mixes types: the quest id is a string with a decimal point, and the route holds a
    // number, a numeric string and an `x` that is dropped. item_ids and amount_list pair up by
    // position, giving one of item 4 and three of item 1.
    player.SetUserQuestProgress(Json::parse(R"({
      "quest_id": "210101.0", "now_step_id": 101, "phase": 1, "route": [100, "101", "x"],
      "item_ids": [4, 1], "amount_list": [1, 3], "drop_list": [{"resource_type": 92, "amount": 5}],
      "party": {"2": {"hp": 0, "category": 2, "slot_no": 1},
                "1": {"hp": 400, "category": 1, "slot_no": 1, "ailment_id": "3,7", "ailment_turn": "2,1"}},
      "public": {"101": {"id": 1, "next_step": {"103": 1, "102": 0}, "enemies": {"2": {"resource_rarity": 2}}},
                 "102": {"next_step": null}}})"));
  }

  user_quest_progress& Quest() { return *player._user_quest_progress; }
  std::vector<int> Places() { return Column(Quest().party_status, &PartyStatus::GetUniqueID); }

  const QuestCharacterParam* GetBattleStatus(int id) const override { return id == fighter.ID ? &fighter : nullptr; }

  /// The amounts of each effect.
  std::vector<std::vector<int>> Use(Item item, const std::vector<int>& targets, const Combatants* battle = nullptr) {
    // A refused item gives an empty optional, so value() throws and fails a test that expected the
    // item to work.
    const QuestActionParam action = player.UseItem(item, targets, battle).value();
    std::vector<std::vector<int>> amounts;
    for (const auto& effect : action.EFFECTS) amounts.push_back(effect.VALUE);
    return amounts;
  }

  // Built after the SmallGame base, whose master rows it needs, but before this fixture's
  // constructor body runs.
  QuestCharacterParam fighter{1, QuestPlayerParam(HERO, {}, {})};
};

TEST_F(QuestProgressTest, ReadsAReplyInItsOrder) {
  EXPECT_EQ(Quest().quest_id, 210101);
  EXPECT_THAT(Quest().route, ElementsAre(100, 101));
  EXPECT_EQ(Quest().quest_items, (OrderedMap<int, int>{{4, 1}, {1, 3}}));
  const auto step = player.GetNowQuestProgressStepInfo();
  EXPECT_EQ(step->next_step_id, (OrderedMap<int, int>{{103, 1}, {102, 0}}));
  EXPECT_EQ(step->enemies.at(2).resource_rarity, 2);
  EXPECT_FALSE(Quest().step_info.at(1).next_step_id);
  EXPECT_EQ(player.GetPartyStatusJson(),
            R"([{"character_id":2,"hp":0,"category":2,"slot_no":1,"ailment_id":null,"ailment_turn":null,)"
            R"("is_guest":false,"is_lock":false},{"character_id":1,"hp":400,"category":1,"slot_no":1,)"
            R"("ailment_id":"3,7","ailment_turn":"2,1","is_guest":false,"is_lock":false}])");

  player.SetUserQuestProgress(Json());
  EXPECT_EQ(step->step_id, 101) << "a step that a screen holds outlives its record";
}

TEST_F(QuestProgressTest, KeepsWhatCameBeforeTheDamage) {
  // Reading a list stops at its first damaged entry and keeps those before it, so entry 3 is lost
  // with entry 2. Damage in the party does not stop the steps from being read.
  const user_quest_progress quest(Json::parse(R"({"total_money": 9, "party": {"1": {}, "2": {"hp": "x"}, "3": {}},
    "public": {"1": {}, "2": {"next_step": {"x": 1}}, "3": {}}})"));
  EXPECT_EQ(quest.total_money, 9);
  EXPECT_EQ(quest.party_status.size(), 1u);
  EXPECT_EQ(quest.step_info.size(), 1u);
}

TEST_F(QuestProgressTest, TheSavedQuestOverridesTheServersUntilItIsCleared) {
  Quest().phase = QuestPhase::Continue;
  Quest().scenario_select_step_ids[101] = 103;
  Quest().item_action_params.push_back(*player.UseItem(FEATHER, {5}));
  const Json saved = Quest();
  player.UserQuestProgressSave();
  player.SetUserQuestProgress({{"quest_id", 5}});
  ASSERT_TRUE(player.UserQuestProgressLoad());
  EXPECT_EQ(Json(Quest()), saved);
  EXPECT_EQ(player.GetItemLogJson(), R"([{"item_id":4,"character_id":2}])");

  // A file that lacks the other fields is not applied, and the quest in memory stays as it was.
  Files::Write(CacheSystem::ToPath(UserDataManager::TempFileName), R"({"quest_id": 6})");
  EXPECT_TRUE(player.UserQuestProgressLoad());
  EXPECT_EQ(Quest().quest_id, 210101);

  player.UserQuestProgressSave();
  CacheSystem::Save(UserDataManager::BattleFileName, 1);
  player.UserQuestProgressClear();
  // Load returns true here with nothing left to restore, so its result does not tell whether there
  // is a quest.
  EXPECT_TRUE(player.UserQuestProgressLoad());
  EXPECT_FALSE(player._user_quest_progress || CacheSystem::Load(UserDataManager::BattleFileName));
}

TEST_F(QuestProgressTest, ASavedQuestHoldingANumberThatNoFieldCanHoldIsDamaged) {
  Quest().quest_id = 7;
  const Json saved = Quest();
  const std::filesystem::path file = CacheSystem::ToPath(UserDataManager::TempFileName);
  // Changes one number in an otherwise whole save and puts quest 5 in memory first. A result of 5
  // therefore means that the file was turned down, and another id that it was read.
  const auto loadWith = [&](const char* where, double number) {
    Json changed = saved;
    changed[Json::json_pointer(where)] = number;
    Files::Write(file, changed.dump());
    player.SetUserQuestProgress({{"quest_id", 5}});
    EXPECT_TRUE(player.UserQuestProgressLoad());
    return Quest().quest_id;
  };
  for (const auto& [where, number] : {std::pair{"/quest_id", 1e98},
                                      {"/step_info/0/step_id", -3e9},
                                      {"/quest_items/0/0", 2147483648.0},
                                      {"/party_status/0/hp", -2147483649.0}}) {
    EXPECT_EQ(loadWith(where, number), 5) << where << " " << number;
  }
  EXPECT_EQ(loadWith("/quest_id", 8.0), 8) << "a whole number written with a point still reads";
}

TEST_F(QuestProgressTest, GuestsFillTheFrontAndThenDisplaceMembers) {
  // Places 1 to 4 are the front and start with the hero at 1; the squire stands at 5. Guest 91
  // takes place 2 once, 404 has no row and is skipped, and 92 and 93 take 3 and 4.
  for (const int guest : {91, 91, 404, 92, 93}) Quest().AddGuest(guest);
  EXPECT_THAT(Places(), ElementsAre(5, 1, 2, 3, 4));
  EXPECT_EQ(player.GetPartyStatus(2)->hp, 700);
  // With the front full, 94 takes the hero's place 1 and he moves to 6. Guest 95 adds no seventh
  // entry.
  Quest().AddGuest(94);
  Quest().AddGuest(95);
  EXPECT_THAT(Places(), ElementsAre(5, 6, 2, 3, 4, 1));

  StructScenarioGuest farewell;
  // When 92 leaves place 3, the squire moves up into it from 5.
  farewell.character_guest_id_2 = 92;
  Quest().SetGuest(farewell);
  EXPECT_THAT(Places(), ElementsAre(3, 6, 2, 4, 1));
}

TEST_F(QuestProgressTest, OnTheMapItemsActOnTheStoredHp) {
  using Amounts = std::vector<std::vector<int>>;
  // Place 5 is the fallen squire, whom a potion does not help. The elixir reports the full 900
  // although the hero lacks only 500, and the feather gives 0 to the living and to the empty place
  // 8.
  EXPECT_EQ(Use(POTION, {1, 5}), (Amounts{{50, 0}}));
  EXPECT_EQ(Use(ELIXIR, {1}), (Amounts{{900}}));
  EXPECT_EQ(Use(FEATHER, {1, 5, 8}), (Amounts{{0, 300, 0}}));
  EXPECT_EQ(Use(BOOK, {1}), Amounts());
  EXPECT_FALSE(player.UseItem(ETHER, {1}));

  // One target that gains something is enough to make the item usable.
  EXPECT_TRUE(player.IsUseItem(POTION, {5, 1}) && player.IsUseItem(FEATHER, {5}));
  EXPECT_FALSE(player.IsUseItem(ETHER, {1}) || player.IsUseItem(FEATHER, {1}) || player.IsUseItem(BOOK, {1}));
  player.GetPartyStatus(1)->SetHP(900);
  EXPECT_FALSE(player.IsUseItem(POTION, {1, 5, 8}));
}

TEST_F(QuestProgressTest, InBattleItemsActOnTheCombatant) {
  using Amounts = std::vector<std::vector<int>>;
  EXPECT_FALSE(player.IsUseItem(ELIXIR, {1}, this));
  // The fighter starts with full HP and ST, so one missing ST is what makes the elixir usable. The
  // hero's stored 400 HP plays no part here.
  fighter.AddPlayerST(-1);
  EXPECT_TRUE(player.IsUseItem(ELIXIR, {1}, this));
  EXPECT_EQ(Use(ELIXIR, {1}, this), (Amounts{{900}, {50}}));

  fighter.SetHP(0);
  EXPECT_FALSE(player.IsUseItem(ETHER, {1}, this));
  EXPECT_EQ(Use(FEATHER, {1}, this), (Amounts{{300}}));
  EXPECT_EQ(Use(POTION, {1}, this), (Amounts{{0}}));
}

}  // namespace
}  // namespace VL
