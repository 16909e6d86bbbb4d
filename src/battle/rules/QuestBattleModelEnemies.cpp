/*
 * Decides which skills an enemy uses and carries them out. The enemy's action points select a
 * control row, which names a deck and the number of draws. Draws take uses out of the deck, and
 * what remains is stored in `QuestEnemyParam`, so it carries over from turn to turn until the deck
 * is empty or another one is chosen. `EnemySkill` then plays a single skill for the active enemy.
 */
#include <algorithm>
#include <cmath>

#include "base/IEnumerableExtention.h"
#include "base/Log.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"

namespace VL {
namespace {

using Deck = Rows<StructEnemyAction>;

constexpr int SKILL_POINTS = 1;

/// One of the rows that need the most action points among those that the enemy has enough for.
const StructEnemyActionControl* DrawControl(const QuestEnemyParam& enemy, RandomSource& random) {
  // With 5 EAP and rows that need 0, 3, 3 and 8, the 8 is dropped, 3 becomes the threshold and one
  // of the two rows with 3 is drawn. Null if the enemy can afford none.
  auto rows = DBManager::Inst().GetEnemyActionControl_EnemyID(enemy.ENEMY_ID);
  std::erase_if(rows, [&](const auto* row) { return row->ap > enemy.EAP; });
  if (rows.empty()) return nullptr;
  const int threshold = std::ranges::max(rows, {}, &StructEnemyActionControl::ap)->ap;
  std::erase_if(rows, [&](const auto* row) { return row->ap != threshold; });
  return rows[random.Range(0, static_cast<int>(rows.size()))];
}

// `TOTAL_COUNT` must stay the sum of `REMAIN_COUNT`, because the draw rolls against it. Rows that
// share a number pool their uses.
void Refill(QuestEnemyParam& enemy, int actionID, const Deck& deck) {
  enemy.ACTION_ID = actionID;
  enemy.REMAIN_COUNT.clear();
  enemy.TOTAL_COUNT = 0;
  for (const StructEnemyAction* action : deck) {
    if (action->max_count < 1) continue;
    enemy.REMAIN_COUNT[action->no] += action->max_count;
    enemy.TOTAL_COUNT += action->max_count;
  }
}

/// Every use that is left is equally likely. 0, which takes nothing from the deck, stands for no action.
int DrawActionNumber(QuestEnemyParam& enemy, RandomSource& random) {
  // The roll is reduced by each entry's uses until it falls below 0. With 2 uses of action 1 and 3
  // of action 2, a roll of 1 gives action 1, and a roll of 3 gives action 2 (3 - 2 = 1, 1 - 3 =
  // -2).
  int roll = enemy.TOTAL_COUNT > 1 ? random.Range(0, enemy.TOTAL_COUNT) : 0;
  const auto drawn =
      std::ranges::find_if(enemy.REMAIN_COUNT, [&](const auto& entry) { return (roll -= entry.second) < 0; });
  const int number = drawn == enemy.REMAIN_COUNT.end() ? 0 : drawn->first;
  if (number == 0) return 0;
  --enemy.TOTAL_COUNT;
  // Used-up entries are removed, since `DrawSkill` takes an empty `REMAIN_COUNT` as the sign to
  // refill.
  if (--drawn->second == 0) enemy.REMAIN_COUNT.erase(number);
  return number;
}

const StructEnemySkill* DrawSkill(QuestEnemyParam& enemy, int actionID, RandomSource& random) {
  const DBManager& db = DBManager::Inst();
  const Deck deck = OrderByNum(db.GetEnemyAction_ID(actionID), &StructEnemyAction::no);
  // Changing to another deck discards whatever was left of the old one.
  if (enemy.REMAIN_COUNT.empty() || enemy.ACTION_ID != actionID) Refill(enemy, actionID, deck);

  const int number = DrawActionNumber(enemy, random);
  const auto action = std::ranges::find(deck, number, &StructEnemyAction::no);
  if (number == 0 || action == deck.end()) {
    LogError(fmt::format("not found action : {}", actionID));
    return nullptr;
  }
  const int skillID = (*action)->enemy_skill_id;
  return &RequiredRow(db.GetEnemySkill_ID(skillID), "m_enemy_skill", skillID);
}

}  // namespace

std::optional<std::vector<const StructEnemySkill*>> QuestBattleModel::EnemyAction(QuestCharacterParam& enemy) {
  enemy.StunHeal();
  const StructEnemyActionControl* control = DrawControl(*enemy._enemy, GetRandom());
  if (!control) {
    LogError("not found action control");
    return std::nullopt;
  }
  std::vector<const StructEnemySkill*> skills;
  // Every draw uses up part of the deck, so asking twice in a turn would cost the enemy extra
  // uses. A failed draw is skipped, so the list may be shorter than `lottery_count`, or even
  // empty.
  for (int draw = 0; draw < control->lottery_count; ++draw) {
    if (const auto* skill = DrawSkill(*enemy._enemy, control->enemy_action_id, GetRandom())) skills.push_back(skill);
  }
  return skills;
}

QuestActionParam QuestBattleModel::EnemySkill(const StructEnemySkill& skill) {
  // An enemy must be the active combatant, as the pointer is used unchecked. Boost points are
  // added per skill, so three skills in a turn give 3.
  const CombatantPtr enemy = GetActiveCharacter();
  QuestActionParam action;
  action.ACT_TYPE = QuestActionParam::EActionType::Enemy;
  action.ID = enemy->ID;
  action.SKILL_ID = skill.id;
  if (skill.skill_name_enable != 0) action.NAME = skill.name;
  AddEffects(action, SkillEffect::Of(skill), CommandRules::AnyTargets(), false);
  ActionReflect(action);
  Record(action);
  enemy->TURN_DAMAGE = 0;
  AddEnemyBoostPoint(SKILL_POINTS);
  return action;
}

void QuestBattleModel::RageCheck(QuestCharacterParam& enemy, const SkillEffect& effect) {
  if (!IsDamage(effect.type)) return;
  const auto value = static_cast<float>(effect.value);
  // This goes by the skill's own value, not the damage dealt. A value of 100 gives 100 * 30 / 300
  // = 10, and the gain levels off at 30. Values below 1 give 0.
  enemy.Rage(effect.value >= 1 ? static_cast<int>(std::ceil(value * 30 / (value + 200))) : 0, GetRandom());
}

}  // namespace VL
