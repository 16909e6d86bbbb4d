/*
 * Checks the battle model over whole turns: who acts and in what order, how a chain passes on,
 * what a turn reset gives back, and how a battle is saved, resumed and joined by a guest. Each
 * test builds its battle with Fight, and most then write HP, ailments or counters straight into
 * the fighters before they drive the model. Turns move either through BeginActions and Next, or by
 * hand, with a raised _turnCount followed by TurnReset.
 */
#include <functional>

#include "platform/CacheSystem.h"
#include "player/UserDataManager.h"
#include "tests/battle/BattleFixture.h"
#include "tests/support/MasterRows.h"

namespace VL {
namespace {

class BattleTurnsTest : public BattleFixture {
 protected:
  /// Who acts from here to the end of the turn.
  std::vector<int> PlayTurn() {
    std::vector<int> actors;
    model.BeginActions();
    // Next runs before each check of the condition, so the loop stops at the step that changes the
    // count, before the first fighter of the new turn is noted.
    for (const int turn = battle._turnCount; turn == battle._turnCount; model.Next()) {
      actors.push_back(model.GetActiveCharacter()->ID);
    }
    return actors;
  }
};

TEST_F(BattleTurnsTest, TheFastestActFirstAndTheUnableAreSkipped) {
  Fight(1012);
  // Ids 1 and 11 tie at 50 and the member goes first. Id 5 has the highest agility but stands in
  // the back row, so it gets no action.
  for (const auto& [id, agility] : {std::pair(1, 50), {2, 90}, {3, 70}, {4, 30}, {5, 99}, {11, 50}, {12, 60}}) {
    Fighter(id).AGILITY = agility;
  }
  EXPECT_EQ(PlayTurn(), (std::vector{2, 3, 12, 1, 11, 4}));

  // A crushed member and a frozen enemy both lose their action, yet the turn still wears the crush
  // down from 2 to 1.
  Fighter(2)._player->DYNAMIS_CRUSH_TURN = 2;
  Fighter(12).AilmentLoad(13, 2);
  EXPECT_EQ(PlayTurn(), (std::vector{3, 1, 11, 4}));
  EXPECT_EQ(Fighter(2)._player->DYNAMIS_CRUSH_TURN, 1);

  // One who flees in the middle of a turn loses its place in it.
  model.BeginActions();
  Fighter(11).SetHP(-1);
  // The order left is 3, 1, 4, so two steps from 3 land on 4. Had 11 kept its place, the second
  // step would stop there.
  model.ActionReflect({});
  model.Next();
  model.Next();
  EXPECT_EQ(model.GetActiveCharacter()->ID, 4);
}

TEST_F(BattleTurnsTest, AChainPassesOnlyToAMemberWhoCanStillAct) {
  Fight(1011);
  model.BeginActions();
  // After the critical hit, each of the other three in the front row is barred for a reason of its
  // own: no HP, a crush, or an ailment.
  Use(1, 1, 11, true);
  Fighter(2).SetHP(0);
  Fighter(3)._player->DYNAMIS_CRUSH_TURN = 1;
  Fighter(4).AilmentLoad(13, 2);  // Frozen: the turn it is handed would be lost.
  EXPECT_TRUE(model.GetActiveMemberCharacter().empty());

  Fighter(2).SetHP(10);
  Fighter(2)._player->ST = 10;
  EXPECT_EQ(model.GetActiveMemberCharacter(), std::vector{2});
  // Taking over the chain adds 20 ST, so 10 becomes 30.
  model.PassChainTo(2);
  EXPECT_EQ(model.GetActiveCharacter()->ID, 2);
  EXPECT_EQ(Fighter(2)._player->ST, 30);
}

TEST_F(BattleTurnsTest, STReturnsByAgilityGuardCriticalAndStone) {
  Fight(8021);
  battle._boostTurnData = {};
  Use(4, 1, 11, true);
  // ST is zeroed after the attack, so the figures below hold only what the resets give.
  for (const int id : {1, 2, 3, 4}) {
    Fighter(id).AGILITY = 50;
    Fighter(id)._player->ST = 0;
    Fighter(id)._player->ST_MAX = 100;
  }
  Fighter(2)._player->IS_GUARD = true;
  Fighter(3).AilmentLoad(14, 2);
  model.TurnReset(true);
  EXPECT_EQ(Fighter(1)._player->ST, 0);

  ++battle._turnCount;
  model.TurnReset(false);
  // At equal agility the plain return is 15. Stone leaves half of it, rounded down to 7, and the
  // member who landed the critical hit gets three times as much, 45.
  for (const auto& [id, st] : {std::pair(1, 15), {2, 41}, {3, 7}, {4, 45}})
    EXPECT_EQ(Fighter(id)._player->ST, st) << id;
}

TEST_F(BattleTurnsTest, ABoostIsRolledTwoTurnsAheadAtTheRankOfThatMoment) {
  SetRows(master, DBNames::m_boost_turn,
          R"([{"boost_turn_id": 1, "turn_count": "2:5", "player_boost_turn_detail_id": 1, "player_rate": 99}])");
  SetRows(master, DBNames::m_boost_turn_action, R"([{"boost_turn_action_id": 1, "boost_tuen_effect_id": 1, "rate": 99},
                                                    {"boost_turn_action_id": 2, "boost_tuen_effect_id": 6, "rate": 99}])");
  Fight(1011);
  Fighter(1).SetHP(0);
  model.AddPlayerBoostPoint(100);
  std::vector<int> ranks;
  std::vector<float> damageBoosts;
  // The count starts at 1, so the body runs for turns 2 to 5. The 100 points come before turn 2,
  // but turns 2 and 3 were already rolled at rank 1; turn 4, rolled during turn 2, is the first at
  // rank 2.
  while (++battle._turnCount <= 5) {
    const auto boost = model.TurnReset(false).BOOST;
    ranks.push_back(boost ? boost->boost_rank : 0);
    damageBoosts.push_back(model.GetBoostValue(QuestCharacterParam::Side::Player, EBoostTurnEffectType::DAMAGE_UP));
  }
  EXPECT_EQ(ranks, (std::vector{1, 1, 2, 0}));
  EXPECT_EQ(damageBoosts, (std::vector<float>{0, 0, 20, 0}));
  EXPECT_EQ(Fighter(1).HP, Fighter(1).HP_MAX / 10 * 2);
}

TEST_F(BattleTurnsTest, ASavedBattleComesBackWholeButOnlyForItsOwnStep) {
  Fight(9004);
  battle._turnSet = {11};
  model.EnemySkill(*model.EnemyAction(Fighter(11))->at(0));
  Use(1, 10202, 1);
  ++battle._turnCount;
  model.TurnReset(false);
  const Json saved = battle;

  // SetUp starts the battle afresh, so a match with the snapshot can only come from the load.
  model.SetUp();
  ASSERT_TRUE(model.BattleDataLoad());
  EXPECT_EQ(Json(battle), saved);
  ++battle._stepID;
  EXPECT_FALSE(model.BattleDataLoad());
}

TEST_F(BattleTurnsTest, ASavedBattleThatDoesNotHoldTogetherIsNotResumed) {
  Fight(9004);
  ++battle._turnCount;
  model.TurnReset(false);
  const Json saved = battle;
  // The first three add an id, 9 or 14, to one of the lists. The next two give the first fighter
  // an enemy part and take it from the last. The final two make an ID occur twice.
  const std::function<void(Json&)> damages[] = {
      [](Json& json) { json["_turnSet"].push_back(9); },
      [](Json& json) { json["_battleAll"].push_back(14); },
      [](Json& json) { json["_htDeadMan"].push_back(Json::array({9, true})); },
      [](Json& json) { json["_htChara"][0]["_enemy"] = json["_htChara"].back()["_enemy"]; },
      [](Json& json) { json["_htChara"].back()["_enemy"] = nullptr; },
      [](Json& json) { json["_htChara"].push_back(json["_htChara"][0]); },
      [](Json& json) { json["_htChara"][0]["ID"] = 11; },
  };
  for (const auto& damage : damages) {
    Json damaged = saved;
    damage(damaged);
    CacheSystem::Save(UserDataManager::BattleFileName, damaged);
    model.SetUp();
    // A refused load must leave the battle just as SetUp made it, with nothing half copied.
    const Json fresh = battle;
    EXPECT_FALSE(model.BattleDataLoad()) << damaged.dump();
    EXPECT_EQ(Json(battle), fresh);
  }
  // The undamaged save, written the same way, does load, so the refusals above come from the
  // damage alone.
  CacheSystem::Save(UserDataManager::BattleFileName, saved);
  EXPECT_TRUE(model.BattleDataLoad());
}

TEST_F(BattleTurnsTest, AGuestTakesAPlaceWithoutDisturbingTheOthers) {
  Fight(1011);
  // Moves member 1 to the fourth front slot, the one the guest takes, which is why it ends up in
  // the back row.
  model.MemberSort(1, 4, 1, 1);
  Fighter(1).SetHP(7);
  Fighter(1).AilmentLoad(101, 3);
  model.ReflectPlaces();
  API::user_quest_progress& progress = *player._user_quest_progress;
  progress.AddGuest(901);
  model.SetCharacterData();

  EXPECT_EQ(Fighter(1).HP, 7);
  EXPECT_EQ(Fighter(1)._player->CATEGORY, PartySlot::SUB);
  EXPECT_TRUE(model.GetMemberCharacter().at(3)->_player->IS_GUEST);
  EXPECT_FALSE(model.GetMemberCharacter()[3]->_player->IsDynamisAvailable());

  // What the battle leaves is what the next one starts with.
  progress.RemoveGuest(901);
  model.SetCharacterData();
  EXPECT_EQ(model.GetAllCharacter().size(), 6u);
  battle.Reflection();
  model.SetUp();
  // Looked up by character id, so the check does not depend on the number that the new SetUp gives
  // this member.
  const CombatantPtr rio = battle.FindMember(102, false);
  EXPECT_EQ(rio->HP, 7);
  EXPECT_EQ(rio->AILMENT_LIST.at(0).TURN, 3);
}

TEST_F(BattleTurnsTest, ASceneIsDueOnceItsConditionHoldsUntilItIsRead) {
  SetRows(master, DBNames::m_scenario_main, R"({
    "defaults": {"quest_id": 210107, "value_1": 21010701}, "columns": ["id", "timing", "value_2", "value_3"],
    "rows": [[1, 9, 101, 50], [2, 10, 102], [3, 12, 10201], {"id": 4, "timing": 7, "value_1": 21010702}]})");
  Fight(1012);
  const BattleScenes& scenes = model._scenes;
  // Row 4 names step 21010702 and this battle is on 21010701, so its scene is not due.
  EXPECT_FALSE(scenes.QuestBattleStart());
  EXPECT_FALSE(scenes.QuestBattleSkill({{{}, 10201}, {{}, 1}}));
  EXPECT_TRUE(scenes.QuestBattleSkill({{{}, 10201}}));

  EXPECT_FALSE(scenes.QuestBattleDefeat(model.GetEnemy()));
  Fighter(12).SetHP(95);
  EXPECT_TRUE(scenes.QuestBattleDefeat(model.GetEnemy()));
  player._user_quest_progress->already_read_scenario = {1};
  EXPECT_FALSE(scenes.QuestBattleDefeat(model.GetEnemy()));

  // Member 1 is character 102, which row 2 names. Its fall is reported once, and asking again
  // gives nothing.
  Fighter(1).SetHP(0);
  EXPECT_TRUE(scenes.QuestBattleDown(model.GetDeadMan()));
  EXPECT_FALSE(scenes.QuestBattleDown(model.GetDeadMan()));
}

}  // namespace
}  // namespace VL
