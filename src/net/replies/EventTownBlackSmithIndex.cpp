/*
 * Turns the blacksmith reply into two upgrade tables, for weapons and armor, and two item lists.
 * The constructor fills the tables through the same update methods that later replies use, so both
 * paths follow one merge rule.
 */
#include "net/replies/EventTownBlackSmithIndex.h"

#include "base/Strings.h"
#include "player/records/FieldReader.h"

namespace VL::API {
namespace {

void AddUpgrades(EventTownBlackSmithIndex::Upgrades& upgrades, const Json& table) {
  for (const auto& [ownedId, targets] : table.items()) {
    const auto [entry, isNew] = upgrades.try_emplace(Strings::ParseInt(ownedId));
    // The first list for an owned piece stays, even an empty one. Adding to it again would repeat
    // its targets.
    if (!isNew) continue;
    for (const Json& target : targets) {
      // Each target is a map from id to flag: [{"12": true}] under "7" gives piece 7 the entry
      // {12, true}.
      for (const auto& [id, canNext] : target.items())
        entry->second.push_back({Strings::ParseInt(id), canNext.get<bool>()});
    }
  }
}

}  // namespace

EventTownBlackSmithIndex::EventTownBlackSmithIndex(const Json& context) {
  VL_READ_FIELDS(context, user_item_material, user_item_sign);
  UpdateUserEquipmentWeponIDs(context);
  UpdateUserEquipmentArmorIDs(context);
}

void EventTownBlackSmithIndex::UpdateUserEquipmentWeponIDs(const Json& reply) {
  AddUpgrades(upgrade_weapon_by_user_weapon_id, *FieldReader(reply).Map("upgrade_weapon_by_user_weapon_id"));
}

void EventTownBlackSmithIndex::UpdateUserEquipmentArmorIDs(const Json& reply) {
  AddUpgrades(upgrade_armor_by_user_armor_id, *FieldReader(reply).Map("upgrade_armor_by_user_armor_id"));
}

}  // namespace VL::API
