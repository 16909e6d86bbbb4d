/*
 * Switches one scrolling text between two legal notices. Init styles the tabs and wires the
 * buttons; a tab click goes through ShowNotice, which restyles both tabs, swaps the message and
 * returns the scroll to its start.
 */
#include "gacha/shop/PopupShopLegalIndication.h"

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupShopLegalIndication> REGISTRATION("PopupShopLegalIndication");

constexpr char TAB_SELECTED[] = "Textures/ui/guild/tab_green_1";
constexpr char TAB_UNSELECTED[] = "Textures/ui/guild/tab_green_2";
constexpr Color TAB_TEXT_UNSELECTED = Color::Hex(0x6b6b6b);

}  // namespace

void PopupShopLegalIndication::Bind(Binder& children) {
  children(_commercialTransactionsActTab, "commercialTab")(_paymentServicesActTab, "paymentTab");
  children(_backButton, "backButton")(_scrollView, "scroll")(_messageText, "message");
}

void PopupShopLegalIndication::Init() {
  PopupBaseFullScreen::Init("資金決済法・特定商取引法");
  SetTabStyle(*_commercialTransactionsActTab, true);
  SetTabStyle(*_paymentServicesActTab, false);
  _commercialTransactionsActTab->SetOnClick({this, [this] { ShowNotice(true); }});
  _paymentServicesActTab->SetOnClick({this, [this] { ShowNotice(false); }});
  _backButton->SetOnClick({this, [this] { CloseAndDestroy(); }});
}

// Both tabs are restyled from the same flag, one with its negation, so exactly one looks selected
// after each call.
void PopupShopLegalIndication::ShowNotice(bool isCommercialTransactions) {
  SetTabStyle(*_commercialTransactionsActTab, isCommercialTransactions);
  SetTabStyle(*_paymentServicesActTab, !isCommercialTransactions);
  _messageText->SetText(isCommercialTransactions ? JP::CommercialTransactionsActMessage()
                                                 : JP::PaymentSercicesActMessage());
  // The two texts can differ in length, so the content is laid out again before scrolling;
  // otherwise the scroll would work from the previous notice's height.
  Layout::Rebuild(_scrollView->Content());
  _scrollView->ScrollToTop();
}

// Sets picture and text colour together, since the selected tab's white text belongs with its own
// sprite.
void PopupShopLegalIndication::SetTabStyle(EffectButton& tab, bool isSelected) {
  tab.MainTex()->LoadSprite(isSelected ? TAB_SELECTED : TAB_UNSELECTED);
  tab.ButtonText()->SetColor(isSelected ? Color::WHITE : TAB_TEXT_UNSELECTED);
}

}  // namespace VL
