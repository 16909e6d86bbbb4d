#pragma once

#include <memory>

#include "app/screen/BModel.h"
#include "inventory/ItemData.h"

namespace VL {

/// For `UIItemList`.
struct ItemListContext {
  EItemCategory category = EItemCategory::EQUIPMENT_WEAPON;
  std::shared_ptr<ItemDataDic> entries = std::make_shared<ItemDataDic>();
};

/// The list that the item screen shows, and its order.
class ItemListModel : public BModel {
 public:
  using ItemData = VL::ItemData;

  enum class SortType { NONE = -1, CREATE_AT, RARE };

  /// A part of the inventory. The weapons are one list, which their tabs filter.
  struct Shelf {
    EItemCategory category = EItemCategory::INVALID;
    EWeaponType weaponType = EWeaponType::INVALID;
  };

  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  /// The list that the screen was entered for.
  EItemCategory Category() const { return _context.category; }
  std::vector<ItemData> EntriesOn(Shelf shelf) const;
  /// Reorders that one list. Ties go by master id and then by the player's own id, in the same direction.
  void Sort(EItemCategory category, SortType sortType, bool isAscendingOrder);

 private:
  ItemListContext _context;
};

}  // namespace VL
