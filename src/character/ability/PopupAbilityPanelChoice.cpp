/*
 * Handles taps on cells and the buttons that pick, pay for and open them. Picks are kept in
 * `_choice`, and after each change `UpdatePoint` and `UpdatePanelNum` bring the figures and the
 * open button in line with it. `Confirm` hands the picks to a popup; once that reports back,
 * `OnOpened` reloads the board from the store, which also drops the picks.
 */
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "character/ability/AbilityNames.h"
#include "character/ability/PartsAbilityLucky.h"
#include "character/ability/PartsAbilityPanelSlot.h"
#include "character/ability/PopupAbilityPanel.h"
#include "character/ability/PopupAbilityPanelConfirm.h"
#include "character/item/PopupUseItem.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/formulas/AbilityRank.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {

using enum EAbilityPanelStatus;

void PopupAbilityPanel::UpdateSlot(PartsAbilityPanelSlot& slot) {
  if (slot.GetStatus() == INVALID) return;

  // Only an `ENABLE` cell is picked or dropped; locked and opened ones just show their details,
  // with the bare price and no skill level on top.
  ShowSlotInfo(slot, slot.GetStatus() == ENABLE ? ToggleSlot(slot) : slot.Cell().effect->need_point);
  UpdatePoint();
  UpdatePanelNum();
}

int PopupAbilityPanel::ToggleSlot(PartsAbilityPanelSlot& slot) {
  const int cost = _choice.Toggle(slot.Cell());
  slot.SetSelect(_choice.Has(slot.Cell()));
  return cost;
}

void PopupAbilityPanel::ShowSlotInfo(PartsAbilityPanelSlot& slot, int cost) {
  const auto& [x, y, effect] = slot.Cell();
  _infoPanel->SetActive(true);
  _infoName->SetText(AbilityNames::CellName(*effect, *_charaDB));
  _infoDescription->SetText(AbilityNames::CellDescription(*effect, *_charaDB));
  _infoPointGroup->SetActive(slot.GetStatus() != OPENED);
  _infoPoint->SetText(std::to_string(cost));

  const StructAbilityPanelLockCondition* lock =
      slot.GetStatus() == LOCK ? DBManager::Inst().GetAbilityPanelLockCondition_ID(GetLockConditionID(x, y)) : nullptr;
  _infoLockGroup->SetActive(lock != nullptr);
  if (lock) _infoLockText->SetText(lock->description);

  _selectMark->SetActive(true);
  // Placed in world coordinates, so the mark and the cell need not share a parent.
  _selectMark->SetWorldPosition(slot.GetNode().WorldPosition());
}

void PopupAbilityPanel::ChooseAutomatically() {
  for (const auto& slot : _slots) {
    if (RestPoint() < 1) break;
    // Hidden cells may still hold the state of an earlier character's board, so they must be
    // passed over.
    if (!slot->IsActive() || slot->GetStatus() != ENABLE || _choice.Has(slot->Cell())) continue;
    // A cell that is too dear is skipped, but cheaper ones after it still get their turn: with 10
    // points and prices of 6, 5 and 4, the first and third are picked. The price is asked anew
    // each time, since a pick can raise that of the next cell.
    if (_choice.CostOfNext(*slot->Cell().effect) <= RestPoint()) ToggleSlot(*slot);
  }
  UpdatePoint();
  UpdatePanelNum();
}

void PopupAbilityPanel::UpdatePoint() {
  _nowPointText->SetText(std::to_string(_nowPoint));
  _restPointText->SetText(std::to_string(RestPoint()));
  // Taps may pick more than the player can pay for; the rest then falls below 0 and the button
  // stays off until enough is dropped or points are added.
  _okButton->SetInteractable(_choice.UsePoint() != 0 && RestPoint() >= 0);
}

void PopupAbilityPanel::UpdatePanelNum() {
  const int rankNow = Character()->rank;
  // Open and picked cells count together: 12 open and 3 picked give the rank for 15. Without a
  // result the present rank stands.
  const auto reached = AbilityRank::Of(_charaDB->rarity, _totalNum + static_cast<int>(_choice.Cells().size()));
  _totalLvUpRank = reached ? reached->rank : rankNow;
  _rankUpGroup->SetActive(reached && rankNow < reached->maxRank);
  if (!reached) return LogError("critical error.");

  _rankUpProgress->SetText(fmt::format("{}/{}", reached->cells, reached->cellsNeeded));
  _rankUpCountGroup->SetActive(reached->rank > 0);
  _rankUpCount->SetText(fmt::format("+{}", reached->rank));
}

void PopupAbilityPanel::OpenPointItems() {
  const Ref<PopupUseItem> popup = PopupUseItem::Create();
  popup->InitApp(Character(), UserDataManager::Inst()._user_item, {this, [this](int app) {
                                                                     // The picks stay as they are, so only the points
                                                                     // need refreshing.
                                                                     _nowPoint = app;
                                                                     UpdatePoint();
                                                                   }});
  popup->CallOpenPopup();
}

void PopupAbilityPanel::Confirm() {
  const Ref<PopupAbilityPanelConfirm> popup = PopupAbilityPanelConfirm::Create();
  const auto onOpened = [this, popup](bool isLucky) {
    popup->CallClosePopup();
    OnOpened(isLucky);
  };
  // No check of the points is needed here, because `UpdatePoint` turns the button off when they do
  // not suffice.
  popup->Init(*Character(), _abilityPanelID, _totalLvUpRank, _choice, {this, onOpened});
  popup->CallOpenPopup();
}

void PopupAbilityPanel::OnOpened(bool isLucky) {
  Reload();
  if (!isLucky) return;

  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_ABILITY_PANEL_RELEASE);
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_ABILITY_PANEL_LUCKY);
  _lucky->LuckyEffect();
}

}  // namespace VL
