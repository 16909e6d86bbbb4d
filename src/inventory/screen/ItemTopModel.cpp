/*
 * Builds the entries of all the inventory's lists. SetData first loads the master tables, then
 * Fetch asks the server for the items, and BuildEntries merges the reply with the equipment that
 * the client already holds. The result goes into one shared dictionary, and the view is told only
 * after that.
 */
#include "inventory/screen/ItemTopModel.h"

#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "inventory/OwnedPiece.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/records/ItemRecords.h"

namespace VL {
namespace {

using enum EItemCategory;

/// A list of the reply, and the list of the screen that it goes into.
struct Source {
  const char* key;
  const char* idColumn;
  EItemCategory category;
  EItemCategory listedUnder;
};

// Five kinds of stock end up in the list of normal items, but each entry keeps its own category.
constexpr Source SOURCES[] = {
    {"user_item", "item_id", NORMAL_ITEM, NORMAL_ITEM},
    {"user_item_quest", "item_id", QUEST_ITEM, NORMAL_ITEM},
    {"user_item_expedition", "item_id", EXPEDITION_ITEM, NORMAL_ITEM},
    {"user_item_medal", "medal_id", MEDAL, NORMAL_ITEM},
    {"user_item_ability_panel", "item_id", APP_ITEM, NORMAL_ITEM},
    {"user_item_material", "material_id", MATERIAL, MATERIAL},
    {"user_item_sign", "sign_id", EQUIPMENT_SIGN, EQUIPMENT_SIGN},
    {"user_item_important", "item_id", IMPORTANT_ITEM, IMPORTANT_ITEM},
};

// One thing that is newer than the master data must not cost the player the whole inventory.
template <class... Arguments>
void AddEntries(std::vector<ItemData>& list, int copies, Arguments... arguments) {
  try {
    // A negative amount would turn into a huge count when converted to the list's unsigned size.
    // The entry is made before the list is touched, so a throw leaves the list as it was.
    list.insert(list.end(), std::max(copies, 0), ItemData(arguments...));
  } catch (const std::runtime_error& unknown) {
    LogError(unknown.what());
  }
}

}  // namespace

ItemDataDic ItemTopModel::BuildEntries(const Json& reply) {
  ItemDataDic entries;
  for (const Source& source : SOURCES) {
    std::vector<ItemData>& list = entries[source.listedUnder];
    for (const Json& record : SafeLoad<JsonList>(reply, source.key)) {
      const API::Stock stock(record);
      // Key items show one by one, without a count.
      const int copies = source.category == IMPORTANT_ITEM ? stock.amount : 1;
      AddEntries(list, copies, source.category, 0, SafeLoad<int>(record, source.idColumn), stock.amount, 0,
                 stock.created_at);
    }
  }
  for (const EEquipmentType type : EQUIPMENT_TYPES) {
    const EItemCategory category = ItemCategoryOf(type);
    std::vector<ItemData>& list = entries[category];
    // Equipment does not come from the reply, and each piece is an entry of its own with its own
    // id.
    for (const OwnedPiece& piece : OwnedPiece::All(type)) {
      AddEntries(list, 1, category, piece.id, piece.masterID, 1, piece.WornBy(), piece.createdAt);
    }
  }
  return entries;
}

void ItemTopModel::SetData(bool, const ScreenContext&) {
  using enum DBNames;
  DBManager::Inst().Load({m_character, m_illust, m_item, m_item_material, m_item_sign, m_item_ability_panel,
                          m_equipment_weapon, m_equipment_armor, m_equipment_accessory},
                         {this, &ItemTopModel::Fetch});
}

void ItemTopModel::Fetch() {
  // Emptied in place, since other screens may hold the same dictionary. Until the reply arrives it
  // has no entries.
  _AllItemDataDic->clear();
  APIManager::Inst().SendItemGetApi().MustSucceed().Then(this, [this](const Json& reply) {
    *_AllItemDataDic = BuildEntries(reply);
    _onSetData();
  });
}

}  // namespace VL
