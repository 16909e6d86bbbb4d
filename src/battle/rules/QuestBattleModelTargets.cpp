/*
 * Works out whom a skill effect hits. SetSkillTarget gathers the reachable side with
 * GetTargetPool, draws how many to hit, and narrows the pool by the effect's sub-target: by the
 * given choice, by chance, or by sorting and cutting. An empty pool is returned before a count is
 * drawn, which the helpers below rely on.
 */
#include <algorithm>

#include "base/IEnumerableExtention.h"
#include "base/Strings.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/rules/SkillEffect.h"
#include "player/combat/CountText.h"

namespace VL {
namespace {

int DrawTargetCount(const std::string& text, RandomSource& random) {
  // "3/5" gives two choices, and Range(0, 2) must then yield index 0 or 1, so its upper bound is
  // exclusive. Text without a slash goes to DrawCount.
  const std::vector<std::string> choices = Strings::Split(text, "/");
  if (choices.size() < 2) return DrawCount(text, random);
  return Strings::ParseInt(choices[random.Range(0, static_cast<int>(choices.size()))]);
}

/// At least one.
Roster TakeFirst(int num, Roster ordered) {
  // A negative count becomes 0 before the conversion to size_t, where it would turn huge and take
  // everyone. Of three combatants, -1 takes one and 99 takes three. The roster must not be empty,
  // or clamp's bounds would cross.
  ordered.resize(std::clamp<std::size_t>(std::max(num, 0), 1, ordered.size()));
  return ordered;
}

/// Only a revival may be aimed at the fallen.
Roster ChosenFrom(const Roster& pool, const std::vector<int>& chosen, ESkillType type) {
  Roster targets;
  for (const int id : chosen) {
    const auto found = std::ranges::find(pool, id, &QuestCharacterParam::ID);
    if (found != pool.end() && ((*found)->HP > 0 || IsRevival(type))) targets.push_back(*found);
  }
  return targets;
}

bool IsInDynamis(const CombatantPtr& combatant) { return combatant->_player && combatant->_player->IS_DYNAMIS; }

}  // namespace

Roster QuestBattleModel::GetTargetPool(const QuestCharacterParam& actor, ETarget target) const {
  if (target != ETarget::OTHER && target != ETarget::ENEMY && target != ETarget::ALLY) return {};
  // Sides are relative to the actor: an enemy aiming at ENEMY gives false != true and so the
  // party, while a party member gives true != true and so the enemies.
  const bool isOnParty = actor._player.has_value() != (target == ETarget::ENEMY);
  Roster pool = isOnParty ? GetMemberCharacter() : GetEnemy();
  std::erase_if(pool, [&](const CombatantPtr& one) {
    // Fallen allies may be revived, but one who has fled is out of reach.
    const bool isOutOfReach = one->HP < (target == ETarget::ENEMY ? 1 : 0);
    return isOutOfReach || (target == ETarget::OTHER && one->ID == actor.ID);
  });
  return pool;
}

std::optional<Roster> QuestBattleModel::SetSkillTarget(const QuestCharacterParam& actor, const SkillEffect& effect,
                                                       const std::vector<int>& chosen) {
  if (effect.target == ETarget::SAME_TARGET) return std::nullopt;
  if (effect.target == ETarget::SELF) return Roster{_battleData.Find(actor.ID)};
  const Roster pool = GetTargetPool(actor, effect.target);
  if (pool.empty()) return pool;

  const int num = DrawTargetCount(effect.targetNum, GetRandom());
  switch (effect.targetSub) {
    case ETargetSub::NONE: {
      // The choice counts only when at most one target is drawn. If the chosen one has fallen or
      // left the pool, picked is empty and chance decides.
      const Roster picked = num <= 1 ? ChosenFrom(pool, chosen, effect.type) : Roster();
      return picked.empty() ? Shuffle(num, pool) : picked;
    }
    case ETargetSub::HATE: {
      // Shuffled first, so that a tie falls to chance.
      const Roster shuffled = Shuffle(static_cast<int>(pool.size()), pool);
      return TakeFirst(num, OrderByNumDescending(shuffled, &QuestCharacterParam::GetHATE));
    }
    case ETargetSub::HP_LOW: return TakeFirst(num, OrderByNum(pool, &QuestCharacterParam::HP));
    case ETargetSub::HP_HIGH: return TakeFirst(num, OrderByNumDescending(pool, &QuestCharacterParam::HP));
    case ETargetSub::DYNAMIS: return actor._player ? Shuffle(num, pool) : TakeFirst(num, OrderByNum(pool, IsInDynamis));
    case ETargetSub::UNDYNAMIS:
      return actor._player ? Shuffle(num, pool) : TakeFirst(num, OrderByNumDescending(pool, IsInDynamis));
  }
  return pool;
}

Roster QuestBattleModel::Shuffle(int num, Roster pool) {
  Roster picked;
  // Drawing without putting back keeps anyone from being picked twice. A num above the pool's size
  // returns everyone in random order.
  while (std::ssize(picked) < num && !pool.empty()) {
    const auto drawn = pool.begin() + GetRandom().Range(0, static_cast<int>(pool.size()));
    picked.push_back(*drawn);
    pool.erase(drawn);
  }
  return picked;
}

}  // namespace VL
