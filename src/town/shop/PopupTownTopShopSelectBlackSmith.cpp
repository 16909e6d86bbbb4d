// The blacksmith's pages: the pieces that can be upgraded, and those that take runes.
#include "base/JP.h"
#include "engine/Ui.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/shop/PopupTownTopShopSelect.h"
#include "town/smith/PopupTownSelectGrid.h"

namespace VL {
namespace {

using enum EItemCategory;

/// Whether the wearer of a piece is away on an expedition.
bool IsAway(EEquipmentType type, int pieceID) {
  // The first link that matches both category and piece decides. A piece without a link, or whose
  // wearer is not found, counts as present.
  const UserDataManager& store = UserDataManager::Inst();
  for (const auto& link : store._user_character_equipment) {
    if (link->category != ToInt(type) || link->user_equipment_id != pieceID) continue;
    const auto wearer = store.GetCharacter(link->character_id);
    return wearer && wearer->is_in_expedition == 1;
  }
  return false;
}

}  // namespace

// The grid receives a getter instead of a finished list, so each call reads the player's data as
// it stands then. The SIGN page goes through SetUserDataDic, and other pages through
// SetBlackSmithUpgradeData.
void PopupTownTopShopSelect::OpenBlackSmithGrid(ETownDate townDate, TownShopPage pageID, EItemCategory category) {
  const bool isSign = pageID == TownShopPage::SIGN;
  PopupTownSelectGrid::ItemDataGetter getter;
  if (isSign) {
    auto items = std::make_shared<TownTopParam::ItemDataDic>();
    getter = [=] { return *items = SetUserDataDic(townDate, pageID, category); };
  } else {
    getter = [=] { return SetBlackSmithUpgradeData(townDate, category); };
  }
  const Ref<PopupTownSelectGrid> grid = PopupTownSelectGrid::Create();
  grid->Init(isSign ? JP::TownTop_SignTitle : JP::TownTop_EquipmentTitle, pageID, townDate, category,
             JP::TownTop_EquipmentText, std::move(getter));
  grid->CallOpenPopup();
}

// Weapons get a dictionary of their own, while armor and accessories are filled together for
// either of their two categories. Another category gives back an empty dictionary. Entries are
// made with isSell false.
TownTopParam::ItemDataDic PopupTownTopShopSelect::SetBlackSmithUpgradeData(ETownDate townDate, EItemCategory category) {
  const UserDataManager& store = UserDataManager::Inst();
  const DBManager& master = DBManager::Inst();
  const auto& upgrades = TownTopParam::Inst().BlackSmithIndexData;
  TownTopParam::ItemDataDic dic;
  if (category == EQUIPMENT_WEAPON) {
    TownItems& weapons = dic[EQUIPMENT_WEAPON];
    // Just the key is used here: it is the id of the player's own piece, not of its master row.
    // Ids no longer found in the store are skipped.
    for (const auto& [pieceID, targets] : upgrades.upgrade_weapon_by_user_weapon_id) {
      const auto piece = store.Find<API::user_equipment_weapon>({pieceID});
      if (!piece) continue;
      const StructEquipmentWeapon* row = master.GetEquipmentWeapon_ID(piece->weapon_id);
      // A weapon without a master row is dropped silently here, whereas a missing armor or
      // accessory row reaches SetCreateStock, which logs it and adds nothing.
      if (!row || row->illust_id == 0 || IsAway(EEquipmentType::WEAPON, piece->id)) continue;
      SetCreateStock(townDate, EQUIPMENT_WEAPON, row, false, piece->id, piece->is_locked, piece->created_at, weapons);
    }
  } else if (category == EQUIPMENT_ARMOR || category == EQUIPMENT_ACCESSORY) {
    TownItems& armor = dic[EQUIPMENT_ARMOR];
    for (const auto& [pieceID, targets] : upgrades.upgrade_armor_by_user_armor_id) {
      const auto piece = store.Find<API::user_equipment_armor>({pieceID});
      if (!piece || IsAway(EEquipmentType::ARMOR, piece->id)) continue;
      SetCreateStock(townDate, EQUIPMENT_ARMOR, master.GetEquipmentArmor_ID(piece->armor_id), false, piece->id,
                     piece->is_locked, piece->created_at, armor);
    }
    TownItems& accessories = dic[EQUIPMENT_ACCESSORY];
    // Accessories do not come from the upgrade index: those the player owns are walked directly,
    // less the ones away on an expedition.
    for (const auto& piece : store._user_equipment_accessory) {
      if (IsAway(EEquipmentType::ACCESSORY, piece->id)) continue;
      SetCreateStock(townDate, EQUIPMENT_ACCESSORY, master.GetEquipmentAccessory_ID(piece->accessory_id), false,
                     piece->id, piece->is_locked, piece->created_at, accessories);
    }
  }
  return dic;
}

}  // namespace VL
