/*
 * Lists a recipe's materials beside the player's holdings and shows the gold before and after the
 * price; it only informs, and sends nothing.
 */
#include "town/smith/PopupTownElementDetails.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemDetail.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/TownTopParam.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownElementDetails> REGISTRATION("PopupTownElementDetails");

}  // namespace

// Both 0 and a debt are wrapped in a colour tag, so the result is meant for a Text that reads such
// tags: 300 gives plain "300", -150 a tagged "-150".
std::string PopupTownElementDetails::GoldAfter(std::int64_t gold) {
  return gold <= 0 ? fmt::format("<color=#ff8547>{}</color>", gold) : std::to_string(gold);
}

void PopupTownElementDetails::Bind(Binder& children) {
  children(_itemContent, "itemContent")(_closeButton, "closeButton")(_oldDelText, "oldDel")(_newDelText, "newDel");
}

void PopupTownElementDetails::Init(ETownDate eTownDate, const TownItemPtr& townItemData, int equipmentMakeID) {
  PopupBaseSpread::Init("DETAILS", WINDOW_TYPE::NORMAL);
  _itemContent->DestroyChildren();
  for (const StructEquipmentMaterial* material : DBManager::Inst().GetEquipmentMaterial_MakeID(equipmentMakeID)) {
    // The line only describes the material, so it gets a blank stock record; the counts are passed
    // to the row separately.
    const auto line = std::make_shared<TonwItemData>(eTownDate, EItemCategory::MATERIAL, material->material_id, false,
                                                     std::make_shared<shop_stocks>());
    const int held = TownTopParam::Inst().GetPossessionNum(EItemCategory::MATERIAL, material->material_id);
    PartsItemDetail::Create(*_itemContent)->Init(*line, held, material->material_num);
  }
  const std::int64_t gold = UserDataManager::Inst()._user_status->GetGold(0);
  _oldDelText->SetText(std::to_string(gold));
  // The price comes from the stock record of the item passed in, not from the recipe id, so the
  // caller must have set it there.
  _newDelText->SetText(GoldAfter(gold - townItemData->SHOP_STOCK->price));
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
