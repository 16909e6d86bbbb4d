/*
 * Takes over the lists handed in by the previous screen, loads the master tables and then signals
 * that the data is ready. Sort reorders a list in place inside the dictionary shared with that
 * screen, while EntriesOn hands out a filtered copy.
 */
#include "inventory/screen/ItemListModel.h"

#include <algorithm>
#include <tuple>

#include "master/DBManager.h"
#include "master/records/ItemRecords.h"

namespace VL {

void ItemListModel::SetData(bool, const ScreenContext& param) {
  if (const auto* context = ContextAs<ItemListContext>(param)) {
    _context = *context;
  } else {
    _context.category = EItemCategory::EQUIPMENT_WEAPON;
  }
  using enum DBNames;
  DBManager::Inst().Load({m_illust, m_character, m_item, m_item_material, m_item_sign, m_equipment_armor,
                          m_equipment_weapon, m_equipment_accessory, m_equipment_bonus},
                         _onSetData);
}

std::vector<ItemData> ItemListModel::EntriesOn(Shelf shelf) const {
  std::vector<ItemData> entries = (*_context.entries)[shelf.category];
  if (shelf.weaponType == EWeaponType::INVALID) return entries;
  std::erase_if(entries, [&](const ItemData& entry) {
    // A weapon that the master data lacks belongs to no tab and is dropped here.
    const StructEquipmentWeapon* weapon = DBManager::Inst().GetEquipmentWeapon_ID(entry.resourceID);
    return !weapon || weapon->category != shelf.weaponType;
  });
  return entries;
}

void ItemListModel::Sort(EItemCategory category, SortType sortType, bool isAscendingOrder) {
  // The field that is not sorted by becomes a constant, so the comparison falls through to the
  // ids. With NONE the ids alone decide.
  const auto key = [sortType](const ItemData& entry) {
    return std::tuple(sortType == SortType::CREATE_AT ? entry.created_at : DateTime(),
                      sortType == SortType::RARE ? entry.rarity : 0, entry.resourceID, entry.userEquipmentID);
  };
  std::vector<ItemData>& list = (*_context.entries)[category];
  std::stable_sort(list.begin(), list.end(), [&](const ItemData& a, const ItemData& b) {
    return isAscendingOrder ? key(a) < key(b) : key(b) < key(a);
  });
}

}  // namespace VL
