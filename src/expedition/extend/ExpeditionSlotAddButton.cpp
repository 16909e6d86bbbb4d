/*
 * Shows one choice of extra places with its price and reports both when tapped. Init looks up the
 * price for the given number of places in the expedition's master row, wires the tap and starts
 * the button as not selected. The owner then calls SetStatus whenever the selection changes, which
 * repaints the button and checks the player's gold against the price again.
 */
#include "expedition/extend/ExpeditionSlotAddButton.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<ExpeditionSlotAddButton> REGISTRATION("ExpeditionSlotAddButton");

// Shared by all choices, loaded once.
SpritePtr SpriteButtonSelect;
SpritePtr SpriteButtonNormal;

}  // namespace

void ExpeditionSlotAddButton::Bind(Binder& children) {
  children(_button, ".")(_buttonImg, ".")(_titleText, "title")(_valueText, "value");
}

void ExpeditionSlotAddButton::Init(int expedition_id, int slotNum, Action<int, int> callback) {
  Reattach();
  if (!SpriteButtonSelect) SpriteButtonSelect = AssetManager::LoadSprite("Textures/common/button/square_btn_3");
  if (!SpriteButtonNormal) SpriteButtonNormal = AssetManager::LoadSprite("Textures/common/button/square_btn_1");
  _titleText->SetText(Strings::Replace(SlotAddText, "{0}", std::to_string(slotNum)));
  // Each number of places has its own price column. Without a row, or with a slotNum outside 1 to
  // 3, _extendedPrice keeps the value it had, which is 0 on a new button.
  if (const StructExpedition* row = DBManager::Inst().GetExpedition_ID(expedition_id)) {
    if (slotNum == 1) _extendedPrice = row->party_extended_price_1;
    if (slotNum == 2) _extendedPrice = row->party_extended_price_2;
    if (slotNum == 3) _extendedPrice = row->party_extended_price_3;
  }
  _valueText->SetText(fmt::format("{}del", _extendedPrice));
  _button->SetOnClick(this, [this, callback, slotNum] { callback(slotNum, _extendedPrice); });
  GetNode().SetActive(true);
  // Comes after the price is set, because SetStatus compares the gold with it.
  SetStatus(false);
}

void ExpeditionSlotAddButton::SetStatus(bool isSelect) {
  _buttonImg->SetSprite(isSelect ? SpriteButtonSelect : SpriteButtonNormal);
  const Color color = isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor;
  _titleText->SetColor(color);
  _valueText->SetColor(color);
  // At a price of 500, holding 500 leaves the button disabled and 501 enables it. Without a user
  // status it is disabled too.
  const auto& status = UserDataManager::Inst()._user_status;
  // Unlike the stones of a party, gold just enough is not enough here.
  _button->SetInteractable(status && status->GetGold(0) > _extendedPrice);
}

}  // namespace VL
