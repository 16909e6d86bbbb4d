/*
 * Fills one product row of the shop and passes a tap on its button to the owner. Init sets texts,
 * stock and button from the billing item; for a player in an underage bracket the tap goes through
 * a consent popup first. The countdown is separate: it starts when the row is enabled, stops when
 * it is disabled, and reads the end time that Init stored, so Init comes before showing.
 */
#include "gacha/shop/PartsBillingSelectHorizontalIcon.h"

#include <fmt/format.h>

#include <climits>

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "gacha/shop/PopupBillingConfirmUnderAge.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsBillingSelectHorizontalIcon> REGISTRATION("PartsBillingSelectHorizontalIcon");

/// Brackets 1 and 2 are under 20, and must have a parent's consent for each purchase.
constexpr int LAST_UNDERAGE_BRACKET = 2;

}  // namespace

void PartsBillingSelectHorizontalIcon::Bind(Binder& children) {
  children(_itemFrame, "itemFrame")(_itemIcon, "itemIcon")(_itemName, "itemName")(_priceText, "decideButton/label");
  children(_restAmountText, "restAmountText")(_saleTimeText, "saleTimeText")(_limitTimeText, "limitTimeText");
  children(_newIcon, "newIcon")(_rareIcon, "rareIcon")(_saleIcon, "saleIcon")(_disableObj, "disableObj");
  children(_decideButton, "decideButton");
}

void PartsBillingSelectHorizontalIcon::Init(const API::EventBillingTop::BillingItem& billingItem, int reminingPrice,
                                            Action<int> selectAction) {
  _endAt = billingItem.end_at;
  // With 2000 left to spend this month, a 3000 product is covered and a 2000 one is not.
  _disableObj->SetActive(reminingPrice < billingItem.price);
  _rareIcon->SetActive(false);
  _saleIcon->SetActive(false);
  _saleTimeText->SetActive(false);
  _limitTimeText->SetActive(false);
  (billingItem.sale_icon != 0 ? _saleTimeText : _limitTimeText)->SetActive(_endAt.has_value());

  _itemName->SetText(billingItem.description);
  _priceText->SetText(fmt::format("¥ {}", billingItem.price));
  _newIcon->SetActive(false);
  _itemFrame->LoadSprite(AssetPaths::GetRarityItemBG(0, false));
  _itemIcon->LoadSprite(fmt::format("Textures/item/{}", billingItem.illust_id));

  const bool isLimited = billingItem.upper_limit >= 1;
  // A limit of 3 with 1 bought leaves 2; a limit of 0 means unlimited, and INT_MAX keeps the
  // button on.
  _itemAmount = isLimited ? billingItem.upper_limit - billingItem.purchase_count : INT_MAX;
  _restAmountText->SetActive(isLimited);
  _restAmountText->SetText(fmt::format("残り{}回", _itemAmount));

  SetDecideButton(_itemAmount > 0);
  // The id is copied so that the tap does not depend on billingItem, which need not outlive Init.
  const int id = billingItem.id;
  _decideButton->SetOnClick({this, [selectAction, id] {
                               const auto status = UserDataManager::Inst()._user_status;
                               if (status && status->age_type <= LAST_UNDERAGE_BRACKET) {
                                 // The action holds copies of selectAction and id and needs
                                 // nothing from this row.
                                 PopupBillingConfirmUnderAge::Open(Unowned([selectAction, id] { selectAction(id); }));
                               } else {
                                 selectAction(id);
                               }
                             }});
}

void PartsBillingSelectHorizontalIcon::SetDecideButton(bool isActive) {
  _decideButton->SetInteractable(isActive);
  // A disabled button already wears its slate plate; under the cover too it would be dimmed twice and turn muddy.
  // The cover still dims a live button, which it keeps from being tapped.
  // Taking the cover's place puts the button just above or just below it.
  Node& button = _decideButton->GetNode();
  const bool isAbove = button.SiblingIndex() > _disableObj->SiblingIndex();
  if (isAbove == isActive) button.SetSiblingIndex(_disableObj->SiblingIndex());
}

void PartsBillingSelectHorizontalIcon::UpdateTimer() {
  // Stopping first keeps a second countdown from running beside an older one.
  _countdown.Stop();
  if (_endAt) _countdown = StartTask(CountTimer());
}

Task PartsBillingSelectHorizontalIcon::CountTimer() {
  while (true) {
    const TimeSpan left = *_endAt - UserDataManager::Inst().GetSystemTime();
    const std::string text = StringUtils::TimeLeftText(left);
    _saleTimeText->SetText(text);
    _limitTimeText->SetText(text);
    // The check follows the text update, so the last text written is the one for no time left.
    if (left.TotalSeconds() <= 0) co_return;
    co_await NextFrame();
  }
}

}  // namespace VL
