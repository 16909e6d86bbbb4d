#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "inventory/EquipmentRow.h"
#include "master/EquipmentSignDataParam.h"

namespace VL {

/// One of the player's weapons, pieces of armour or accessories, as the store had it when this was made.
struct OwnedPiece {
  /// In the store's order.
  static std::vector<OwnedPiece> All(EEquipmentType type);
  static std::optional<OwnedPiece> Find(EEquipmentType type, int id);

  std::optional<EquipmentRow> Row() const { return EquipmentRow::Find(type, masterID); }
  EquipmentSignDataParam SignData() const;
  /// The character who wears it now, or 0.
  int WornBy() const;

  EEquipmentType type = EEquipmentType::INVALID;
  int id = 0;
  int masterID = 0;
  DateTime createdAt;
  /// What its runes add to the master row's values.
  EquipmentStatusParam ownValues;
};

/// For the ribbon on a piece; empty for nobody.
std::string WearerName(int characterID);

}  // namespace VL
