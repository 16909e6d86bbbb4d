/*
 * Decides whether a quest item would help its targets and builds the action that describes its
 * use. IsUseItem and UseItem both turn the item's type into a Remedy and read each target through
 * VitalsOf, which asks the combatants if a battle is given and the quest party otherwise. Neither
 * changes a target or spends the item; the amounts are returned in a QuestActionParam.
 */
#include <algorithm>

#include "base/Log.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "player/combat/Combatants.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {
namespace {

using Effects = QuestActionParam::Effects;

/// What a kind of quest item does.
struct Remedy {
  EItemEffect type = EItemEffect::INVALID;
  bool healsHp = false;
  bool healsSt = false;
  bool revives = false;
  bool isRate = false;  ///< The item's value multiplies the target's maximum.
};

constexpr Remedy REMEDIES[] = {
    {.type = EItemEffect::HP_HEAL_VALUE, .healsHp = true},
    {.type = EItemEffect::HP_HEAL_RATE, .healsHp = true, .isRate = true},
    {.type = EItemEffect::ST_HEAL_VALUE, .healsSt = true},
    {.type = EItemEffect::ST_HEAL_RATE, .healsSt = true, .isRate = true},
    {.type = EItemEffect::HPST_HEAL_VALUE, .healsHp = true, .healsSt = true},
    {.type = EItemEffect::HPST_HEAL_RATE, .healsHp = true, .healsSt = true, .isRate = true},
    {.type = EItemEffect::RECOVERY_VALUE, .revives = true},
    {.type = EItemEffect::RECOVERY_RATE, .revives = true, .isRate = true},
};

Remedy RemedyOf(const StructItem& item) {
  const auto* found = std::ranges::find(REMEDIES, static_cast<EItemEffect>(item.type), &Remedy::type);
  // A type without an entry gets a Remedy with no flags set, so IsUseItem refuses the item and
  // UseItem returns an action without effects.
  return found == std::end(REMEDIES) ? Remedy() : *found;
}

struct Vitals {
  bool IsDown() const { return hp < 1; }

  int hp = 0;
  int maxHp = 0;
  int st = 0;  ///< ST exists only in battle, and only for the party.
  int maxSt = 0;
  bool isEnemy = false;
};

/// In battle the combatant counts: the quest record still holds the HP from before the battle.
std::optional<Vitals> VitalsOf(const UserDataManager& store, int target, const Combatants* battle) {
  if (!battle) {
    const auto member = store.GetPartyStatus(target);
    if (!member) return std::nullopt;
    // ST and its maximum both stay 0 here, so an item that heals ST alone never helps outside
    // battle.
    return Vitals{.hp = member->hp, .maxHp = UserDataManager::GetPartyStatusMax(*member).hp};
  }
  const QuestCharacterParam* combatant = battle->GetBattleStatus(target);
  if (!combatant) return std::nullopt;
  if (!combatant->_player) return Vitals{.hp = combatant->HP, .maxHp = combatant->HP_MAX, .isEnemy = true};
  return Vitals{combatant->HP, combatant->HP_MAX, combatant->_player->ST, combatant->_player->ST_MAX};
}

bool Helps(const Remedy& remedy, const Vitals& target) {
  // A downed target can only be revived. The reviving entries set neither heal flag, so those
  // items do nothing for a target still standing.
  if (target.IsDown()) return remedy.revives;
  // For an item that heals both, either lack is enough: full HP with ST at 3 of 10 still counts as
  // helped.
  if (remedy.healsHp && target.hp < target.maxHp) return true;
  if (remedy.healsSt && target.isEnemy) LogError("target is enemy.");
  return remedy.healsSt && target.st < target.maxSt;
}

}  // namespace

bool UserDataManager::IsUseItem(int itemId, const std::vector<int>& targets, const Combatants* battle) const {
  const StructItem* item = itemId > 0 ? DBManager::Inst().GetItem_ID(itemId) : nullptr;
  if (!item) return false;
  // One target that benefits makes the item usable. Unknown targets are passed over, and an empty
  // list gives false.
  return std::ranges::any_of(targets, [&](int target) {
    const auto vitals = VitalsOf(*this, target, battle);
    return vitals && Helps(RemedyOf(*item), *vitals);
  });
}

std::optional<QuestActionParam> UserDataManager::UseItem(int itemId, const std::vector<int>& targets,
                                                         const Combatants* battle) const {
  const StructItem* item = DBManager::Inst().GetItem_ID(itemId);
  if (!item) return std::nullopt;
  const Remedy remedy = RemedyOf(*item);
  // An item that heals just ST has nothing to act on outside battle. One that heals both goes on
  // and gets its HP effect alone.
  if (remedy.healsSt && !remedy.healsHp && !battle) return std::nullopt;

  QuestActionParam action;
  action.ACT_TYPE = QuestActionParam::EActionType::Item;
  action.ID = itemId;
  // The member pointer selects the maximum that a rate item multiplies, so one routine serves HP
  // and ST. An item with a fixed value uses a factor of 1.
  const auto addEffect = [&](int type, int Vitals::* maximum) {
    Effects& effect = action.EFFECTS.emplace_back();
    effect.TYPE = type;
    for (const int target : targets) {
      const auto vitals = VitalsOf(*this, target, battle);
      // Revival needs a downed target and healing a standing one. A target that does not fit is
      // still added, with an amount of 0, so the effect lists the targets in the order given.
      const bool applies = vitals && vitals->IsDown() == remedy.revives;
      effect.AddTarget(target, applies ? item->value * (remedy.isRate ? *vitals.*maximum : 1) : 0);
    }
  };
  if (remedy.healsHp || remedy.revives) addEffect(Effects::ITEM_HP, &Vitals::maxHp);
  if (remedy.healsSt && battle) addEffect(Effects::ITEM_ST, &Vitals::maxSt);
  return action;
}

}  // namespace VL
