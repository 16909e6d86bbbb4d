#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/Enums.h"
#include "master/EquipmentStatusParam.h"

namespace VL {

/// A master row of any of the three equipment tables. What its table has no column for is 0.
struct EquipmentRow {
  struct Element {
    ECharacterStatus element;
    int value;
  };

  /// None for an unknown id, and for what is not equipment.
  static std::optional<EquipmentRow> Find(EEquipmentType type, int id);

  std::string name;
  std::string description;
  std::string picturePath;
  int illustID = 0;
  int rarity = 0;
  EquipmentStatusParam status;
  /// In the order of the columns, which may name elements that `status` has no place for.
  std::vector<Element> elements;
  int bonusID = 0;
  int maxSignNum = 0;
  int weaponType = 0;
  int sexCap = 0;
  /// A character may wear only one of its kind.
  bool isWornOnce = false;
};

/// "weapon", "armor" or "accessory", as the server and the log call them.
const char* KindName(EEquipmentType type);
EItemCategory ItemCategoryOf(EEquipmentType type);
/// 0 for a status that equipment does not raise.
int ValueOf(const EquipmentStatusParam& sum, ECharacterStatus status);

inline constexpr EEquipmentType EQUIPMENT_TYPES[] = {EEquipmentType::WEAPON, EEquipmentType::ARMOR,
                                                     EEquipmentType::ACCESSORY};

}  // namespace VL
