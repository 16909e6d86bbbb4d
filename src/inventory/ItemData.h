#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "master/Enums.h"

namespace VL {

/// One entry of the player's inventory, with what it is shown by. Locks and runes are read from the store instead,
/// since they change while a list is open.
struct ItemData {
  /// Throws std::runtime_error when the master data lacks the thing. `characterID` is a piece's wearer, or 0.
  ItemData(EItemCategory category, int ownedID, int masterID, int held, int characterID, DateTime obtainedAt);

  EItemCategory itemCategory;
  /// 0 for all but equipment.
  int userEquipmentID;
  int resourceID;
  int amount;
  DateTime created_at;
  std::string charaName;
  std::string itemName;
  std::string description;
  std::string iconPath;
  int rarity = 0;
};

/// The whole inventory, by the category of the list that shows it.
using ItemDataDic = std::map<EItemCategory, std::vector<ItemData>>;

}  // namespace VL
