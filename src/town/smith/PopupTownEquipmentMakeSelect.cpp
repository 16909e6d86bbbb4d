/*
 * Lets the player pick which piece an owned one is to become. Init shows the owned piece and
 * builds a row for each target that has a recipe; tapping a row goes through OnSelect, which fills
 * the second panel and remembers the recipe and its price. OpenMake passes these to the confirming
 * popup, whose success callback refreshes the opener's list and closes this popup as well.
 */
#include "town/smith/PopupTownEquipmentMakeSelect.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Ui.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/panels/PartsTownNextEquipmentData.h"
#include "town/smith/PartsTownEquipmentSelectMakeItem.h"
#include "town/smith/PopupTownEquipmentMake.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownEquipmentMakeSelect> REGISTRATION("PopupTownEquipmentMakeSelect");

// Serves owned pieces and candidates alike: the runes are looked up by the stock's own id and
// master id, and a candidate carries 0 as its own id.
void OpenDetail(EItemCategory itemCategory, const shop_stocks& stock) {
  const auto detail = PopupDetailEquipment::Create();
  detail->Init(itemCategory, stock, UserDataManager::Inst().GetSignData(itemCategory, stock.id, stock.resource_id));
  detail->CallOpenPopup();
}

}  // namespace

// No price is set here. Init writes the recipe's price into the stock of each row's candidate,
// while OpenMake hands the price over on its own.
TownItemPtr PopupTownEquipmentMakeSelect::Candidate(ETownDate eTownDate, EItemCategory itemCategory, int equipmentID) {
  auto stock = std::make_shared<shop_stocks>(itemCategory, equipmentID, false);
  // The piece is not made yet, so it stands for none of the player's own: its panel and detail read the master alone,
  // never the values and runes of an owned piece whose id happens to equal the master id.
  stock->id = 0;
  return std::make_shared<TonwItemData>(eTownDate, itemCategory, equipmentID, false, stock);
}

void PopupTownEquipmentMakeSelect::Bind(Binder& children) {
  children(_helpButton, "helpButton")(_oldItemContent, "oldItemContent")(_nextItemContent, "nextItemContent");
  children(_backButton, "backButton")(_equipmentButton, "equipmentButton")(_gridScrollContent, "targets");
}

void PopupTownEquipmentMakeSelect::Init(std::string_view title, EItemCategory itemCategory, ETownDate eTownDate,
                                        const TownItemPtr& oldItemData, const Targets& makeDataList,
                                        Action<> UpdateList) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _helpButton->SetOnClick(this, [] { PopupHelpWindow::Open(TUTORIAL_PAGE::TOWN_TRAINING, "鍛錬について", true); });
  SetTitle(title);
  _itemCategory = itemCategory;
  _eTownDate = eTownDate;
  _oldItemData = oldItemData;
  _updateList = std::move(UpdateList);
  // Nothing is selected yet, so the button stays off until OnSelect turns it on.
  _equipmentButton->SetInteractable(false);
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _equipmentButton->SetOnClick(this, &PopupTownEquipmentMakeSelect::OpenMake);

  _oldItemContent->DestroyChildren();
  _nextItemContent->DestroyChildren();
  _oldItem = Instantiate<PartsTownNextEquipmentData>("PartsTownNextEquipmentData", *_oldItemContent);
  _oldItem->Init(itemCategory, *oldItemData->SHOP_STOCK,
                 {this, [this] { OpenDetail(_itemCategory, *_oldItemData->SHOP_STOCK); }}, false);
  _nextItem = Instantiate<PartsTownNextEquipmentData>("PartsTownNextEquipmentData", *_nextItemContent);
  _nextItem->SetFadeActive(false, 0);

  // Recipes are looked up by equipment id together with the kind of equipment, so the category is
  // converted to that kind once for the whole list.
  const int position = ToInt(TownTopUtils::GetEItemCategoryToEEquipmentType(itemCategory));
  for (const auto& target : makeDataList) {
    const StructEquipmentMake* recipe = DBManager::Inst().GetEquipmentMake_EquipmentID(target.resource_id, position);
    // A target without a recipe is logged and left out, and the remaining targets still get their
    // rows.
    if (!recipe) {
      Log(fmt::format("make data is null : release = {} , category : {}", target.resource_id, ToInt(itemCategory)));
      continue;
    }
    const TownItemPtr candidate = Candidate(eTownDate, itemCategory, recipe->equipment_id);
    candidate->SHOP_STOCK->price = recipe->price;
    const auto row =
        Instantiate<PartsTownEquipmentSelectMakeItem>("PartsTownEquipmentSelectMakeItem", *_gridScrollContent);
    _makeItemList.push_back(row);
    // The callback below outlives this loop, and `target` refers into the caller's list, so the
    // values it needs are copied out first.
    const int recipeID = recipe->id;
    const bool canNext = target.canNext;
    row->Init(eTownDate, candidate, recipeID, canNext, {this, [this, row, candidate, recipeID, canNext](bool isSelect) {
                                                          OnSelect(row, isSelect, candidate, recipeID, canNext);
                                                        }});
  }
}

// Keeps at most one row marked by clearing all the others. Deselecting a row leaves the remembered
// recipe and price as they were, which does no harm to the upgrade because the button is disabled
// at the end. A row with canNext false can still be looked at in the panel, but does not enable
// the button.
void PopupTownEquipmentMakeSelect::OnSelect(const Ref<PartsTownEquipmentSelectMakeItem>& row, bool isSelect,
                                            const TownItemPtr& candidate, int recipeID, bool canNext) {
  for (const auto& other : _makeItemList) {
    if (other != row) other->SetSelectImage(false);
  }
  _nextItem->SetFadeActive(false, 0.2f);
  if (isSelect) {
    // The candidate is captured by value, so the detail button keeps showing the piece that filled
    // the panel.
    _nextItem->Init(_itemCategory, *candidate->SHOP_STOCK,
                    {this, [this, candidate] { OpenDetail(_itemCategory, *candidate->SHOP_STOCK); }});
    _selectEqiipmentMakeID = recipeID;
    _price = candidate->SHOP_STOCK->price;
  }
  _equipmentButton->SetInteractable(isSelect && canNext);
}

void PopupTownEquipmentMakeSelect::OpenMake() {
  // The recipe is read again from its remembered id; if there is none, no popup opens.
  const StructEquipmentMake* recipe = DBManager::Inst().GetEquipmentMake_ID(_selectEqiipmentMakeID);
  if (!recipe) return;
  const TownItemPtr next = Candidate(_eTownDate, _itemCategory, recipe->equipment_id);
  const auto make = PopupTownEquipmentMake::Create();
  // Runs once the upgrade has gone through. The opener's list is refreshed while this popup and
  // its stored callback still exist, and only then does the popup close.
  make->Init(_eTownDate, _oldItemData, next, _selectEqiipmentMakeID, _price, {this, [this] {
                                                                                _updateList();
                                                                                CloseAndDestroy();
                                                                              }});
  make->CallOpenPopup();
}

}  // namespace VL
