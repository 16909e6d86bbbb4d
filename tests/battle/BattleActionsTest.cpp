/*
 * Tests single battle rules by setting up a fight, adjusting the combatants directly and fixing
 * the dice. Fight chooses the enemy group, Fighter reaches a combatant by its battle id (members
 * from 1, enemies from 11), and Use carries out a skill and returns its effects. Values in
 * dice.rolls are consumed in order, so a test lists them in the order in which the rules ask.
 * Changes to the combatants persist within a test, and later steps rely on the earlier ones.
 */
#include "player/StatusCalclator.h"
#include "tests/battle/BattleFixture.h"
#include "tests/support/MasterRows.h"

namespace VL {
namespace {

using BattleActionsTest = BattleFixture;
using EValueType = QuestActionParam::EValueType;

constexpr int SLASH = 1;
constexpr int FLAME_EDGE = 10201;
constexpr int HEALING_TIDE = 10101;
constexpr int WAKING_PRAYER = 10102;

// Keeps the order of the roster, so comparisons with its result also check the order in which
// targets were chosen.
std::vector<int> IdsOf(const Roster& roster) {
  std::vector<int> ids;
  for (const CombatantPtr& combatant : roster) ids.push_back(combatant->ID);
  return ids;
}

std::vector<int> SkillsOf(const CommandRules::Plan& plan) {
  std::vector<int> ids;
  for (const QuestCommandParam& command : plan.commands) ids.push_back(command.SKILL_ID);
  return ids;
}

TEST_F(BattleActionsTest, ACriticalHitOnAWeakPointFeedsStunRageTensionHateAndBoosts) {
  Fight(5011);  // The golem takes 20 % more from fire.
  Fighter(1).FIRE = 0;
  Fighter(1).LUCK = 20;
  const float base = StatusCalclator::GetBaseDamage(Fighter(1).GetAtk(), Fighter(11).GetDef());
  // The rolls are used up one after another; the second is the one compared with the target's
  // evasion.
  dice.rolls = {100, 50};
  const QuestActionParam action = Use(1, FLAME_EDGE, 11, true);

  const auto& hit = action.EFFECTS.at(0);
  // The factors multiply to 12.6 times the base damage, of which 1.2 is the weakness to fire.
  EXPECT_NEAR(hit.VALUE.at(0), base * 150 * 1.2 * 0.02 * 3.5, 1);
  EXPECT_EQ(hit.VALUE_TYPE[0], EValueType::Critical);
  EXPECT_EQ(Fighter(11)._enemy->STUN, 3);
  EXPECT_EQ(Fighter(11)._enemy->RAGE, 30);
  EXPECT_EQ(action.UP_TENSION, 7);
  EXPECT_EQ(Fighter(1).HATE, 25);
  EXPECT_EQ(battle._playerBoostRank, 30);
  EXPECT_EQ(model.CriticalChain(), 1);
  // Makes sure that the golem stands for the second hit, whatever the first one did.
  Fighter(11).SetHP(1);
  // The same hit without the critical is marked as weak; when both apply, critical takes
  // precedence.
  EXPECT_EQ(Use(1, FLAME_EDGE, 11).EFFECTS[0].VALUE_TYPE[0], EValueType::Weak);
}

TEST_F(BattleActionsTest, AnEvadedHitDoesNothingAndEarnsNoPoints) {
  Fight(1031);  // Evades a roll below 20.
  // A roll of 19 is below the evasion of 20 and the hit fails. The 20 further down is the first
  // value that strikes.
  dice.rolls = {100, 19};
  EXPECT_EQ(Use(1, SLASH, 11).EFFECTS[0].VALUE[0], 0);
  EXPECT_EQ(battle._playerBoostRank, 0);
  dice.rolls = {100, 20};
  EXPECT_GT(Use(1, SLASH, 11).EFFECTS[0].VALUE[0], 0);
}

TEST_F(BattleActionsTest, GuardingSoftensAHitAndKeepsTheHate) {
  Fight(8021);
  const auto damage = [&] {
    // Gives both hits the same roll, so that the guard is the only difference between them.
    dice.rolls = {100};
    return model
        .SetSkillDetail(Fighter(11), {battle.Find(3)}, {.type = ESkillType::ATTACK, .targetNum = "1", .value = 100})
        .VALUE[0];
  };
  Fighter(3).SetHate(100);
  const int open = damage();
  Fighter(3)._player->IS_GUARD = true;
  EXPECT_NEAR(damage(), open * 0.5, 1);
  // The hate is read after both hits. As the guard keeps it, the drop from 100 to 85 belongs to
  // the open hit alone.
  EXPECT_EQ(Fighter(3).HATE, 85);
}

TEST_F(BattleActionsTest, ValuesOfHealsAndBuffs) {
  Fight(1011);
  Fighter(2)._player->MIND = 0;
  Fighter(2)._player->MAGIC = 200;
  const struct {
    int actor;
    ESkillType type;
    EEffectElement element;
    int value, expected;
  } cases[] = {
      {2, ESkillType::HEAL, EEffectElement::NONE, 200, 202},
      {2, ESkillType::HEAL_RATE, EEffectElement::NONE, 3000, 28},
      {2, ESkillType::RECOVER_RATE, EEffectElement::NONE, 3000, 28},
      {2, ESkillType::ATTACK_BUFF, EEffectElement::PHYSICAL_STATUS, 1500, 14},
      {2, ESkillType::DEFENSE_DEBUFF, EEffectElement::PHYSICAL_STATUS, 1550, 28},
      {2, ESkillType::ATTACK_BUFF, EEffectElement::LUCK, 40, 40},
      {2, ESkillType::SUPPORT_DEBUFF, EEffectElement::AGILITY, 30, 30},
      {11, ESkillType::ATTACK_BUFF, EEffectElement::PHYSICAL_STATUS, 1500, 15},
      {2, ESkillType::STATUS_HEAL, EEffectElement::NONE, 100, 0},
  };
  for (const auto& one : cases) {
    const SkillEffect effect{.type = one.type, .element = ToInt(one.element), .targetNum = "1", .value = one.value};
    EXPECT_EQ(model.SetSkillDetail(Fighter(one.actor), {battle.Find(1)}, effect).VALUE[0], one.expected)
        << ToInt(one.type);
  }
}

TEST_F(BattleActionsTest, AnAilmentGetsHarderToLandAndTakesItsToll) {
  Fight(8011);
  const auto poison = [&](int roll) {
    dice.rolls = {roll};
    return model
        .SetSkillDetail(Fighter(3), {battle.Find(11)}, {.type = ESkillType::AILMENT, .targetNum = "1", .value = 101})
        .VALUE[0];
  };
  // Counts as one earlier poisoning. The chance then ends at 55, so a roll of 54 lands and 55 does
  // not.
  Fighter(11).AddAilmentCount(101);
  EXPECT_EQ(poison(54), 101);
  EXPECT_EQ(poison(55), 0);
  Fighter(11).AilmentLoad(101, 2);
  // Even the lowest roll fails while the target already has the ailment.
  EXPECT_EQ(poison(0), 0);

  Fighter(11).AilmentLoad(11, 2);
  const auto tolls = model.CheckActionEnd(Fighter(11));
  ASSERT_EQ(tolls.size(), 2u);
  // The tolls are 4 % and 3 % of 14830, cut to whole numbers. Both are taken from the full value
  // and not one from what the other left.
  EXPECT_EQ(Fighter(11).HP, 14830 - 593 - 444);
  // The tolls do not follow the order of infection: ailment 11 came second and is settled first.
  EXPECT_EQ(tolls[0].EFFECTS[0].ELEMENT, 11);

  // One who has fled takes no toll, which would leave it defeated.
  Fighter(11).SetHP(-1);
  EXPECT_TRUE(model.CheckActionEnd(Fighter(11)).empty());
  EXPECT_EQ(Fighter(11).HP, -1);
}

TEST_F(BattleActionsTest, TargetsByPoolCountAndOrder) {
  Fight(1013);
  // Each change makes one combatant stand out for a rule below: 1 has fallen, 2 is weak, 3 is
  // hated, 4 is in dynamis and 13 has fled.
  Fighter(1).SetHP(0);
  Fighter(2).SetHP(50);
  Fighter(3).SetHate(60);
  Fighter(4)._player->IS_DYNAMIS = true;
  Fighter(13).SetHP(-1);
  const struct {
    ETarget target;
    ETargetSub sub;
    const char* count;
    std::vector<int> expected;
  } cases[] = {
      {ETarget::SELF, ETargetSub::NONE, "3", {11}},       {ETarget::OTHER, ETargetSub::NONE, "99", {12}},
      {ETarget::ENEMY, ETargetSub::HP_LOW, "0", {2}},     {ETarget::ENEMY, ETargetSub::HP_HIGH, "2/2", {4, 3}},
      {ETarget::ENEMY, ETargetSub::HATE, "2:3", {3, 4}},  {ETarget::ENEMY, ETargetSub::UNDYNAMIS, "1", {4}},
      {ETarget::ENEMY, ETargetSub::DYNAMIS, "2", {2, 3}}, {ETarget::ENEMY, ETargetSub::NONE, "0", {}},
  };
  for (const auto& one : cases) {
    const SkillEffect effect{.target = one.target, .targetSub = one.sub, .targetNum = one.count};
    EXPECT_EQ(IdsOf(*model.SetSkillTarget(Fighter(11), effect)), one.expected) << one.count;
  }
}

TEST_F(BattleActionsTest, AChoiceOfTheFallenCountsOnlyForARevival) {
  Fight(1012);
  Fighter(11).SetHP(0);
  // The chosen target has fallen, so the blow passes to the enemy still standing.
  EXPECT_EQ(Use(1, SLASH, 11).EFFECTS[0].TARGET, std::vector{12});

  Fighter(4).SetHP(0);
  // Decides who receives the heal instead of the fallen member 4; the lowest roll gives member 1.
  dice.rolls = {0};
  EXPECT_EQ(Use(2, HEALING_TIDE, 4).EFFECTS[0].TARGET, std::vector{1});
  Use(2, WAKING_PRAYER, 4);
  EXPECT_GT(Fighter(4).HP, 0);
  // Without a target the action comes back with no effects instead of failing.
  EXPECT_TRUE(model.PlayerAction(SLASH, 1, {}, false).EFFECTS.empty());
}

TEST_F(BattleActionsTest, AMemberRevivedByAnItemKeepsTheBattleGoingAndIsReportedByName) {
  Fight(1011);
  model.MemberSort(1, 1, 1, 3);
  Fighter(1).SetHP(0);
  model.InitTurn();
  ASSERT_TRUE(model.UseItem(20401, {1}));
  // A repeated use on the same member is refused and must not appear in the report below, which
  // lists the item once.
  EXPECT_FALSE(model.UseItem(20401, {1}));
  // The revived member is now the only one standing, so the battle can stay undecided only if the
  // revival counts.
  for (const int id : {2, 3, 4}) Fighter(id).SetHP(0);
  model.ActionReflect({});
  EXPECT_EQ(model.IsGameEnd(), BattleResult::Undecided);

  const int damage = Use(1, FLAME_EDGE, 11).EFFECTS[0].VALUE[0];
  // Members and enemies appear under their own ids, 102 and 101, and not under their places 1 and
  // 11. The doubled braces are how fmt writes a single one, and {0} puts the measured damage in
  // twice.
  EXPECT_EQ(model._battleLog.GetResultPackJson(battle),
            fmt::format(R"({{"last_turn":1,"max_damage":{{"total":{0},"character_id":102,"skill_id":10201,"effects":)"
                        R"([{{"type":1,"targets":[101],"values":[{0}]}}]}},"min_damage":null,"max_heal":null,)"
                        R"("item_use":[{{"item_id":20401,"character_id":102}}],"enemy_defeat":{{"1":101}},)"
                        R"("action_num":1,"dynamis_num":0,"critical_num":0,"continue_num":0,"boost_turn_rank":[0,0]}})",
                        damage));
}

TEST_F(BattleActionsTest, AnEnemyGoesThroughItsDeckAndTakesAnotherInARage) {
  Fight(5011);
  const auto draw = [&](int times) {
    std::map<int, int> uses;
    while (times-- > 0) ++uses[model.EnemyAction(Fighter(11))->at(0)->id];
    return uses;
  };
  // Over eight draws the skills keep the fixed proportion of three to one, which independent
  // random choices would not.
  EXPECT_EQ(draw(8), (std::map<int, int>{{3, 6}, {51, 2}}));
  // Begins another round of the deck, so that the rage interrupts it halfway. The next five draws
  // must come from the new deck without leftovers.
  draw(1);
  Fighter(11).Rage(999, dice);
  EXPECT_EQ(draw(5), (std::map<int, int>{{3, 2}, {51, 1}, {52, 2}}));

  // With no control rows the enemy has no deck, and the empty result says so.
  SetRows(master, DBNames::m_enemy_action_control, "[]");
  EXPECT_FALSE(model.EnemyAction(Fighter(11)));
}

TEST_F(BattleActionsTest, ASkillWithoutItsLevelRowCostsNothingAndDoesNothingButTheBattleGoesOn) {
  Fight(5011);
  // Empties the level table, from which the strength of a skill is read.
  SetRows(master, DBNames::m_skill_quest_lv, "[]");
  QuestActionParam action;
  ASSERT_NO_THROW(action = Use(1, FLAME_EDGE, 11));
  EXPECT_EQ(action.SKILL_ID, FLAME_EDGE);
  for (const SkillEffect& effect : SkillEffect::Of(*master.GetSkillQuest_skillID(HEALING_TIDE)))
    EXPECT_EQ(effect.value, 0);
}

TEST_F(BattleActionsTest, AutomaticPlayTakesTheDearestSkillThatLeavesSomeST) {
  Fight(1011);
  QuestPlayerParam& rio = *Fighter(1)._player;
  const struct {
    BattleStrategy strategy;
    bool isDynamis;
    int st;
    std::vector<int> expected;
  } cases[] = {
      {BattleStrategy::Normal, false, 11, {SLASH}},
      {BattleStrategy::Normal, false, 10, {0}},
      {BattleStrategy::Special, false, 26, {FLAME_EDGE}},
      {BattleStrategy::Special, false, 25, {SLASH}},
      {BattleStrategy::Normal, true, 21, {10211, 10211, 0}},
      {BattleStrategy::Special, true, 86, {10212, FLAME_EDGE, 10211}},
  };
  for (const auto& one : cases) {
    rio.ST = one.st;
    rio.IS_DYNAMIS = one.isDynamis;
    EXPECT_EQ(SkillsOf(CommandRules::PlanAutomatically(Fighter(1), one.strategy)), one.expected) << one.st;
  }

  // Shock raises the cost, but not what the dynamis gauge gains.
  rio.IS_DYNAMIS = false;
  rio.DYNAMIS_GAUGE = 0;
  Fighter(1).AilmentLoad(12, 3);
  model.SpendAutoCommands(Fighter(1), BattleStrategy::Normal);
  // The 86 is left from the last case above. The slash costs 15 instead of its usual 10.
  EXPECT_EQ(rio.ST, 86 - 15);
  EXPECT_FLOAT_EQ(rio.DYNAMIS_GAUGE, 13);
}

TEST_F(BattleActionsTest, TheChanceOfACriticalHitFollowsTensionAndTheHitsSoFar) {
  const auto percent = [&](float tension, int criticalCount) {
    QuestPlayerParam member;
    member.TENSION = tension;
    int hits = 0;
    for (int i = 0; i < 5000; ++i) hits += CommandRules::RollCritical(member, criticalCount, dice);
    // Out of 5000 rolls, 50 make one percent. The margin of 3 points is about four times the
    // expected scatter, so chance alone hardly ever fails the test.
    return hits / 50.0;
  };
  EXPECT_EQ(percent(30, 0), 0);
  EXPECT_NEAR(percent(40, 0), 40, 3);
  // After an earlier critical hit a tension of 1 already gives about 51 %, but without any tension
  // the chance stays at zero.
  EXPECT_EQ(percent(0, 1), 0);
  EXPECT_NEAR(percent(1, 1), 51, 3);
}

}  // namespace
}  // namespace VL
