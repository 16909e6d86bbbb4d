/*
 * Confirms and sends the upgrade of one owned piece into another. Init shows both pieces, works
 * out what would be left of each material and of the gold, and enables OK only if nothing falls
 * below zero. Send posts the recipe and the old piece's id, and OnMade then brings the local
 * records into line: the old piece goes first, the new one's slot and upgrade targets are taken
 * from the reply, and the materials are deducted.
 */
#include "town/smith/PopupTownEquipmentMake.h"

#include "app/popup/PopupCommonSlide.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemDetail.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "town/TownTopParam.h"
#include "town/smith/PopupTownElementDetails.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using enum EItemCategory;

const RegisterComponent<PopupTownEquipmentMake> REGISTRATION("PopupTownEquipmentMake");

constexpr int SE_FORGE = 1020;

// A piece without an icon path keeps whatever picture the icon already has; only the rarity
// background is sure to change.
void ShowPiece(Image& base, Image& icon, const TonwItemData& piece) {
  base.LoadSprite(AssetPaths::GetRarityItemBG(piece.RARITY, false));
  if (!piece.ICON_PATH.empty()) icon.LoadSprite(piece.ICON_PATH);
}

}  // namespace

void PopupTownEquipmentMake::Bind(Binder& children) {
  children(_oldItemIcon, "oldIcon")(_oldItemBase, "oldBase")(_nextItemIcon, "nextIcon")(_nextIconBase, "nextBase");
  children(_getItemContent, "materials")(_oldDelText, "oldDel")(_newDelText, "newDel");
  children(_cancelButton, "cancelButton")(_okButton, "okButton");
}

void PopupTownEquipmentMake::Init(ETownDate eTownDate, const TownItemPtr& selectItemData,
                                  const TownItemPtr& nextItemData, int equimentMakeID, int price, Action<> UpdateList) {
  _selectItemData = selectItemData;
  _equipmentMakeID = equimentMakeID;
  _updateList = std::move(UpdateList);
  ShowPiece(*_oldItemBase, *_oldItemIcon, *selectItemData);
  // The next piece may be null; its frame is then hidden and its pictures are left alone.
  _nextIconBase->SetActive(nextItemData != nullptr);
  if (nextItemData) ShowPiece(*_nextIconBase, *_nextItemIcon, *nextItemData);
  PopupBaseSpread::Init("EQUIPMENT MAKE", WINDOW_TYPE::LARGE);

  bool isEnough = true;
  _getItemContent->DestroyChildren();
  // One short material is enough to disable OK: holding 5 with 3 needed leaves 2 and passes, with
  // 6 needed leaves -1 and fails. A recipe without materials counts as enough.
  for (const StructEquipmentMaterial* material : DBManager::Inst().GetEquipmentMaterial_MakeID(equimentMakeID)) {
    const auto line = std::make_shared<TonwItemData>(eTownDate, MATERIAL, material->material_id, false,
                                                     std::make_shared<shop_stocks>());
    const int held = TownTopParam::Inst().GetPossessionNum(MATERIAL, material->material_id);
    const auto row = PartsItemDetail::Create(*_getItemContent);
    row->Init(*line, held, held - material->material_num, false);
    row->SetWarningIcon(false);
    isEnough = isEnough && held - material->material_num >= 0;
  }
  const std::int64_t gold = UserDataManager::Inst()._user_status->GetGold(0);
  const std::int64_t rest = gold - price;
  _oldDelText->SetText(std::to_string(gold));
  _newDelText->SetText(PopupTownElementDetails::GoldAfter(rest));
  // Paying every last coin is allowed; the 0 left still shows in orange.
  _okButton->SetInteractable(isEnough && rest >= 0);
  _cancelButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _okButton->SetOnClick(this, &PopupTownEquipmentMake::Send);
}

void PopupTownEquipmentMake::Send() {
  API::APIManager::Inst()
      .SendEquipmentUpgradeApi(_equipmentMakeID, _selectItemData->SHOP_STOCK->id)
      .Then(this, &PopupTownEquipmentMake::OnMade);
}

void PopupTownEquipmentMake::OnMade(const Json& reply) {
  // The client has taken the status and the new piece and its slot over already.
  AssetManager::Inst().LoadPlaySE(SE_FORGE);
  UserDataManager& store = UserDataManager::Inst();
  TownTopParam& town = TownTopParam::Inst();
  // A reference into the item that this popup keeps, so it stays valid while the old piece is
  // erased from the stores below.
  const shop_stocks& old = *_selectItemData->SHOP_STOCK;
  // Clears the old piece from three places: the owned pieces, the smith's upgrade targets and the
  // characters' equipment. The last holds weapons and armour together, so the id is compared along
  // with the category; otherwise an armour piece with the same id as the weapon would be taken off
  // too.
  const auto dropOld = [&](auto& pieces, auto& upgrades, EEquipmentType type) {
    std::erase_if(pieces, [&](const auto& piece) { return piece->id == old.id; });
    upgrades.erase(old.id);
    std::erase_if(store._user_character_equipment,
                  [&](const auto& link) { return link->category == ToInt(type) && link->user_equipment_id == old.id; });
  };
  if (old.resource_type == ToInt(EQUIPMENT_WEAPON)) {
    dropOld(store._user_equipment_weapon, town.BlackSmithIndexData.upgrade_weapon_by_user_weapon_id,
            EEquipmentType::WEAPON);
  } else if (old.resource_type == ToInt(EQUIPMENT_ARMOR)) {
    dropOld(store._user_equipment_armor, town.BlackSmithIndexData.upgrade_armor_by_user_armor_id,
            EEquipmentType::ARMOR);
  }
  // The slot record of the new piece came with the reply, after the old one was dropped above.
  store.Upsert<API::user_character_equipment>(reply);
  town.BlackSmithIndexData.UpdateUserEquipmentWeponIDs(reply);
  town.BlackSmithIndexData.UpdateUserEquipmentArmorIDs(reply);

  // The same count is kept in the player's material list and in the shop's stock lines, so both
  // are lowered by the recipe's amount. With 5 held and 3 used, each goes to 2. A material missing
  // from the list is skipped there, but its shop lines are still updated.
  for (const StructEquipmentMaterial* material : DBManager::Inst().GetEquipmentMaterial_MakeID(_equipmentMakeID)) {
    const auto held =
        std::ranges::find(town.UserItemMaterial, material->material_id, &API::user_item_material::material_id);
    if (held != town.UserItemMaterial.end()) held->amount -= material->material_num;
    for (const auto& [key, stock] : town.ShopItemDataDic) {
      if (stock->resource_type == ToInt(MATERIAL) && stock->resource_id == material->material_id) {
        stock->possession_num -= material->material_num;
      }
    }
  }
  PopupCommonSlide::Show("鍛錬しました。");
  store.RefreshHeader();
  // The list refresh is handed to the closing call, after all local records have been changed, so
  // the opener rebuilds its list from the new state.
  CloseAndDestroy(_updateList);
}

}  // namespace VL
