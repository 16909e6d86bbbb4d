/*
 * Fills a confirmation popup for one draw and returns the player's choice through a callback. Init
 * resets the buttons, the warning icon and the chosen count, then hands over to a stone or a
 * ticket setup according to the gacha type. The stone setup compares the balance with the price
 * and puts the shop button in place of OK on a shortage. The ticket setup keeps OK disabled until
 * the count selector reports more than zero, and that count is what the callback receives.
 */
#include "gacha/top/PopupGachaConfirm.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "gacha/shop/PopupBillingSelectHorizontal.h"
#include "inventory/parts/PartsUseItem.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGachaConfirm> REGISTRATION("PopupGachaConfirm");

constexpr int STONES = 1;
constexpr int PAID_STONES = 2;
constexpr int TICKET = 3;

}  // namespace

void PopupGachaConfirm::Bind(Binder& children) {
  children(_descText, "desc")(_warnIcon, "warnIcon")(_warnText, "warn")(_stoneBase, "stoneBase");
  children(_prevText, "prev")(_nextText, "next")(_payText, "pay")(_freeText, "free")(_ticketBase, "ticketBase");
  children(_cancelButton, "cancelButton")(_okButton, "okButton")(_shopButton, "shopButton");
}

void PopupGachaConfirm::Init(const API::EventGachaTop::Gachas& gacha, Action<int> callback, Action<> onShopClosed) {
  PopupBaseSpread::Init("GACHA", WINDOW_TYPE::NORMAL);
  _onShopClosed = std::move(onShopClosed);
  _okButton->SetActive(true);
  _shopButton->SetActive(false);
  _warnIcon->SetActive(false);
  // Stays 0 on the stone path; only the ticket selector's callback changes it.
  _selectNum = 0;
  if (gacha.gacha_type == STONES || gacha.gacha_type == PAID_STONES) InitStones(gacha);
  if (gacha.gacha_type == TICKET) InitTicket(gacha);
  _okButton->SetOnClick({this, [this, callback] {
                           callback(_selectNum);
                           CallClosePopup();
                         }});
  _cancelButton->SetOnClick({this, [this] { CallClosePopup(); }});
}

void PopupGachaConfirm::InitStones(const API::EventGachaTop::Gachas& gacha) {
  const auto status = UserDataManager::Inst()._user_status;
  const bool anyStone = gacha.gacha_type == STONES;
  _okButton->SetInteractable(true);
  _stoneBase->SetActive(true);
  _ticketBase->SetActive(false);
  _descText->SetText(Strings::Format(DescFormatStone, gacha.price, gacha.draw_num));
  // Type 1 may spend the whole balance, type 2 only the paid part. Without a user status the
  // balance counts as 0.
  const std::int64_t held =
      status ? status->GetGem(anyStone ? API::user_status::COIN_ALL : API::user_status::COIN_PAID) : 0;
  const std::int64_t after = held - gacha.price;
  _warnText->SetText(anyStone ? WarnFormatStone1 : WarnFormatStone3);
  // With 250 held and a price of 300, after is -50, so the negative rest is shown and the shop
  // takes OK's place. With exactly 300 held, after is 0 and the draw is still allowed.
  if (after < 0) {
    _warnIcon->SetActive(true);
    _warnText->SetText(anyStone ? WarnFormatStone2 : WarnFormatStone4);
    _nextText->SetColor(ColorUtils::ElementFireColor);
    _okButton->SetActive(false);
    _shopButton->SetActive(true);
    _shopButton->SetOnClick({this, &PopupGachaConfirm::OpenShop});
  } else {
    _nextText->SetColor(ColorUtils::TextMinusColor);
  }
  _prevText->SetText(std::to_string(held));
  _nextText->SetText(std::to_string(after));
  _payText->SetText(std::to_string(status ? status->GetGem(API::user_status::COIN_PAID) : 0));
  _freeText->SetText(std::to_string(status ? status->GetGem(API::user_status::COIN_FREE) : 0));
  UpdateWarn();
}

void PopupGachaConfirm::InitTicket(const API::EventGachaTop::Gachas& gacha) {
  _okButton->SetInteractable(false);
  const StructItem* ticket = DBManager::Inst().GetItem_ID(gacha.resource_id);
  _stoneBase->SetActive(false);
  _ticketBase->SetActive(true);
  _descText->SetText(Strings::Format(DescFormatTicket, ticket ? std::string(ticket->name) : ""));
  _warnText->SetText("");
  // Made once and kept, so a repeated Init refills the selector instead of adding a second one.
  if (!_partsUseItem) _partsUseItem = PartsUseItem::Create(*_ticketBase);
  const auto& items = UserDataManager::Inst()._user_item;
  const auto held = std::ranges::find_if(items, [&](const auto& item) { return item->item_id == gacha.resource_id; });
  // A player without this ticket has no record, so the selector is given an empty one made from
  // the ticket's id.
  const API::user_item none(0, gacha.resource_id, 0);
  _partsUseItem->Init(EItemCategory::NORMAL_ITEM, held == items.end() ? none : **held,
                      {this, [this](int, int count) {
                         _selectNum = count;
                         _okButton->SetInteractable(count > 0);
                       }});
}

void PopupGachaConfirm::UpdateWarn() {
  Layout::Rebuild(_warnText->GetNode().Parent() ? *_warnText->GetNode().Parent() : _warnText->GetNode());
}

void PopupGachaConfirm::OpenShop() {
  // The stored callback is handed over before the popup closes, while the member certainly still
  // exists.
  PopupBillingSelectHorizontal::Open(_onShopClosed);
  CallClosePopup();
}

}  // namespace VL
