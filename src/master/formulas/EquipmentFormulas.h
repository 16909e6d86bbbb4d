#pragma once

#include <optional>

#include "master/EquipmentStatusParam.h"
#include "master/records/ItemRecords.h"

namespace VL {

struct StructCharacter;

namespace ExStructEquipmentWeapon {
EquipmentStatusParam GetStatus(const StructEquipmentWeapon& st);
}

namespace ExStructEquipmentArmor {
EquipmentStatusParam GetStatus(const StructEquipmentArmor& st);
}

namespace ExStructEquipmentAccessory {
EquipmentStatusParam GetStatus(const StructEquipmentAccessory& st);
}

namespace ExStructEquipmentBonus {
EquipmentStatusParam GetStatus(const StructEquipmentBonus& st);
// Nothing when the bonus is not for this character, or not yet at this level.
std::optional<EquipmentStatusParam> GetStatus(const StructEquipmentBonus& st, const StructCharacter& ch, int lv);
// An unknown character gets only the bonuses that are for everyone.
std::optional<EquipmentStatusParam> GetStatus(const StructEquipmentBonus& st, int characterID, int lv);
}  // namespace ExStructEquipmentBonus

}  // namespace VL
