/*
 * Plays a thousand complete battles without a screen and checks after each action that no value
 * has left its range. AutomaticBattle takes the part of the screen: it opens turns, lets the
 * active combatant act, settles the effects and moves on until one side has won. The seed decides
 * the enemy group, the party, the strategy and the dice, so a failing battle can be repeated from
 * its number alone.
 */
#include "tests/battle/BattleFixture.h"

namespace VL {
namespace {

constexpr int BATTLES = 1000;
// A battle that lasts longer stays undecided, which the test counts as a failure.
constexpr int MAX_TURNS = 300;

/// Plays a battle on the rules alone, calling them at the moments when the screen does.
class AutomaticBattle {
 public:
  AutomaticBattle(QuestBattleModel& model, BattleStrategy strategy) : _model(model), _strategy(strategy) {}

  BattleResult Play() {
    // A reference, because the count changes inside the model and the loop notices a new turn by
    // comparing it with begun.
    const int& turn = _model._battleData._turnCount;
    for (int begun = 0; turn <= MAX_TURNS && !testing::Test::HasFailure();) {
      if (begun != turn) {
        // Stores the new turn and compares the old one with 0, so only the first turn of a battle
        // is announced as such.
        _model.TurnReset(std::exchange(begun, turn) == 0);
        _model.BeginActions();
      }
      // There may be nobody to act at this point; the battle is then simply moved on.
      if (const CombatantPtr actor = _model.GetActiveCharacter()) Act(*actor);
      if (_model.IsGameEnd() != BattleResult::Undecided) break;
      _model.Next();
    }
    return _model.IsGameEnd();
  }

 private:
  void Act(QuestCharacterParam& actor) {
    ASSERT_GT(actor.HP, 0);
    if (actor._player) {
      Command(actor);
    } else {
      const auto skills = _model.EnemyAction(actor).value();
      for (const StructEnemySkill* skill : skills) Settle(_model.EnemySkill(*skill));
    }
    // A decided battle takes no more tolls, so the result is checked between the action and its
    // aftermath.
    if (_model.IsGameEnd() != BattleResult::Undecided) return;
    for (const QuestActionParam& toll : _model.CheckActionEnd(actor)) Settle(toll);
  }

  void Command(QuestCharacterParam& member) {
    QuestPlayerParam& player = *member._player;
    // The form is taken as soon as it is available, and this has to precede the planning, since
    // the plan depends on it.
    player.IS_DYNAMIS |= player.IsDynamisAvailable();
    for (const QuestCommandParam& command : _model.SpendAutoCommands(member, _strategy)) {
      player.IS_GUARD = command.SKILL_ID == QuestCommandParam::GUARD;
      // Guarding is a state and not an action, so there is nothing to settle.
      if (player.IS_GUARD) continue;
      const QuestActionParam action = _model.PlayerAction(command.SKILL_ID, member.ID, command.TARGET, false);
      _model.AddTensionForActiveCharacter(action.UP_TENSION);
      Settle(action);
    }
  }

  // Does for each target what has to follow a hit: boost penalties, then laying down a member at 0
  // HP, then ending a spent dynamis. The range check comes last and covers all combatants, because
  // an action can also change its actor.
  void Settle(const QuestActionParam& action) {
    for (const auto& effect : action.EFFECTS) {
      for (const int id : effect.TARGET) {
        QuestCharacterParam& target = *_model._battleData.Find(id);
        _model.ChargeBoostPenalties(target);
        if (target._player && target.HP == 0) CommandRules::LayDown(*target._player);
        _model.CrushSpentDynamis(target);
      }
    }
    for (const CombatantPtr& combatant : _model.GetAllCharacter()) ExpectInRange(*combatant);
  }

  static void ExpectInRange(const QuestCharacterParam& combatant) {
    const auto isWithin = [](auto value, auto maximum) { return value >= 0 && value <= maximum; };
    // An HP of -1 marks an enemy that has fled and is the one value allowed below zero.
    const bool hasFled = combatant._enemy && combatant.HP == -1;
    EXPECT_TRUE(hasFled || isWithin(combatant.HP, combatant.HP_MAX)) << combatant.HP;
    if (const auto& player = combatant._player) {
      EXPECT_PRED2(isWithin, player->ST, player->ST_MAX);
      EXPECT_PRED2(isWithin, player->DYNAMIS_GAUGE, player->MAX_DYNAMIS_GAUGE);
      EXPECT_PRED2(isWithin, player->TENSION, player->TENSION_MAX);
    }
    // A gauge may overshoot only with the hit that fills it.
    if (const auto& enemy = combatant._enemy) {
      EXPECT_TRUE(!enemy->StunEnable || enemy->IsStun() || isWithin(enemy->STUN, enemy->STUN_MAX));
      EXPECT_TRUE(!enemy->RageEnable || enemy->IsRage() || isWithin(enemy->RAGE, enemy->RAGE_MAX));
    }
  }

  QuestBattleModel& _model;
  BattleStrategy _strategy;
};

using AutomaticBattlesTest = BattleFixture;

TEST_F(AutomaticBattlesTest, EverySeededBattleEndsWithItsValuesInRange) {
  const auto groups = master.All<DBNames::m_enemy_group>();
  const std::vector<int> parties[] = {{102, 101, 201, 301, 401}, {401, 701, 501, 1101}, {601, 1201, 1301}, {1401}};
  std::map<BattleResult, int> results;
  for (int seed = 1; seed <= BATTLES && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    RandomSource random(seed);
    QuestBattleModel seeded(random);
    // Range leaves out its upper end, so 4 picks one of the four parties by index 0 to 3 and the 2
    // below gives an even choice of strategy.
    StandBefore(groups[seed % groups.size()]->id, parties[random.Range(0, 4)]);
    ASSERT_TRUE(seeded.SetUp());
    ++results[AutomaticBattle(seeded, random.Range(0, 2) ? BattleStrategy::Normal : BattleStrategy::Special).Play()];
    ASSERT_EQ(results[BattleResult::Undecided], 0);
  }
  // Guards against rules that always favour one side: more than 100 of the 1000 battles must be
  // won and more than 100 lost.
  EXPECT_GT(results[BattleResult::Won], BATTLES / 10);
  EXPECT_GT(results[BattleResult::Lost], BATTLES / 10);
}

}  // namespace
}  // namespace VL
