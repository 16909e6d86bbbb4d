/*
 * Lets the player pick one rune for a slot and hands its ID to the caller on OK. Init shows the
 * rune chosen so far, then builds an icon for each rune on offer, plus one to go back to the saved
 * rune if the choice differs from it. A tap on an icon leads to Pick or PickNothing, which keep
 * the chosen ID, the OK button, the preview and the price in step.
 */
#include "town/rune/PopupTownSignDetails.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/records/ItemRecords.h"
#include "town/TownTopUtils.h"
#include "town/rune/PartsTownSignDetailItem.h"
#include "town/rune/PartsTownSignIcon.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownSignDetails> REGISTRATION("PopupTownSignDetails");

// A rune that the master data lacks counts as free.
int PriceOf(int signID) {
  const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID);
  return rune ? rune->price : 0;
}

bool IsOffered(const API::user_item_sign& stock, const std::vector<int>& chosenForPiece) {
  const int id = stock.sign_id;
  if (stock.amount < 1 || id == TownTopUtils::BlackSignID || id == TownTopUtils::WhiteSignID) return false;
  const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(id);
  // A rune whose over_lap_cap is 1 is offered only if no slot of the piece has it. With 5 and 8
  // chosen, such a rune 5 is left out, while a rune 5 with another cap is still offered. An
  // unknown rune passes here, but its icon hides itself.
  return !rune || rune->over_lap_cap != 1 || std::ranges::count(chosenForPiece, id) == 0;
}

}  // namespace

void PopupTownSignDetails::Bind(Binder& children) {
  children(_oldSignDetail, "oldRune")(_nextSignDetail, "nextRune")(_signIconContent, "runes");
  children(_infoText, "info")(_delText, "price")(_warningText, "warning")(_okButton, "okButton");
  children(_noRunesText, "noRunes");
  _okButton->OnClick(this, [this] {
    // PickNothing disables OK and Pick enables it, so the ID given here comes from a picked icon.
    _decideAction(_decideSignID);
    CloseAndDestroy();
  });
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTownSignDetails::Init(int defaultSignID, int oldSignID,
                                const std::vector<API::user_item_sign>& chooseableItemSign, Action<int> decideAction,
                                const std::vector<int>& signList) {
  PopupBaseSpread::Init("RUNE", WINDOW_TYPE::LARGE);
  _infoText->SetText(JP::TownTop_SignInfoText);
  _warningText->SetText(JP::TownTop_SignWarningText);
  _decideAction = std::move(decideAction);

  const bool isChanged = oldSignID != defaultSignID;
  // Has to be set before PickNothing, which shows it. With rune 3 saved and rune 7 chosen at a
  // price of 200 it is 200; with rune 3 still chosen it is 0.
  _oldPrice = isChanged ? PriceOf(oldSignID) : 0;
  PickNothing();
  // Replaces the timed fade that PickNothing has just begun, so the popup opens without an old
  // preview fading away.
  _nextSignDetail->SetFadeActive(false, 0);
  _oldSignDetail->DestroyChildren();
  if (oldSignID > 0) PartsTownSignDetailItem::Create(*_oldSignDetail)->Init(oldSignID, false);

  _signIconContent->DestroyChildren();
  _selectSignIcons.clear();
  // The saved rune is still in the slot, so going back to it costs nothing and needs no stock.
  if (isChanged) AddIcon(defaultSignID, 0, 0).SetResotre(true);
  for (const API::user_item_sign& stock : chooseableItemSign) {
    // The saved rune already has its restore icon when the choice has changed, so its stock entry
    // would show it twice.
    if (!IsOffered(stock, signList) || (isChanged && stock.sign_id == defaultSignID)) continue;
    AddIcon(stock.sign_id, stock.amount, PriceOf(stock.sign_id)).SetSelected(stock.sign_id == oldSignID);
  }
  // An empty slot has no rune to go back to, and its restore icon stays hidden, so only the icons shown count.
  _noRunesText->SetActive(std::ranges::none_of(_selectSignIcons, &PartsTownSignIcon::IsActive));
}

PartsTownSignIcon& PopupTownSignDetails::AddIcon(int signID, int amount, int price) {
  const auto icon = Instantiate<PartsTownSignIcon>("PartsTownSignIcon", *_signIconContent);
  icon->Init(signID, amount, {this, [this, icon, signID, price](bool isSelect) {
                                // Goes through the list as it is at the time of the tap, so icons
                                // added after this one are cleared too. The tapped icon has
                                // already set its own state and is passed over.
                                for (const Ref<PartsTownSignIcon>& other : _selectSignIcons) {
                                  if (other != icon) other->SetSelect(false);
                                }
                                // A second tap on the same icon clears the choice and brings back
                                // the price of the rune chosen so far.
                                isSelect ? Pick(signID, price) : PickNothing();
                              }});
  // Refers to the icon itself and not to the list's entry, so it stays valid when the list grows.
  return *_selectSignIcons.emplace_back(icon);
}

void PopupTownSignDetails::Pick(int signID, int price) {
  _decideSignID = signID;
  _okButton->SetInteractable(true);
  _nextSignDetail->Init(signID, true);
  ShowPrice(price);
}

void PopupTownSignDetails::PickNothing() {
  _decideSignID = 0;
  _okButton->SetInteractable(false);
  _nextSignDetail->SetFadeActive(false);
  ShowPrice(_oldPrice);
}

void PopupTownSignDetails::ShowPrice(int price) { _delText->SetText(fmt::format("必要del {}", price)); }

}  // namespace VL
