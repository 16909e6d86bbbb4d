/*
 * Fetches the player's collection, then has the master tables loaded that the book draws from, and
 * answers whether a given piece of equipment or enemy is in that collection.
 */
#include "home/book/PictureBookModel.h"

#include "master/DBManager.h"
#include "net/APIManager.h"

namespace VL {

void PictureBookModel::SetData(bool, const ScreenContext&) {
  APIManager::Inst().SendBookTopApi().Then(this, [this](const Json& reply) {
    using enum DBNames;
    // Stored before the load begins, because the view asks for this data once `_onSetData` has
    // run.
    _eventBookData = API::EventBookTop(reply);
    DBManager::Inst().Load({m_character, m_illust, m_item, m_equipment_accessory, m_equipment_armor, m_equipment_weapon,
                            m_equipment_bonus, m_item_sign, m_enemy},
                           _onSetData);
  });
}

bool PictureBookModel::HasEquipment(EItemCategory category, int id) const {
  return std::ranges::any_of(_eventBookData.user_book, [&](const API::EventBookTop::UserBook& entry) {
    return entry.resource_type == category && entry.resource_id == id;
  });
}

bool PictureBookModel::HasEnemy(int id) const {
  return std::ranges::count(_eventBookData.user_book_enemy, id, &API::EventBookTop::UserBookEnemy::enemy_id) > 0;
}

}  // namespace VL
