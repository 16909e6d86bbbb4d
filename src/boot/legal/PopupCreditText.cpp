/*
 * Shows two texts in one scroll view, one at a time, with a tab button for each. `_isCredit` holds
 * the choice, and `UpdateText` brings both tabs, both texts and the scroll position in line with
 * it.
 */
#include "boot/legal/PopupCreditText.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupCreditText> REGISTRATION("PopupCreditText");

void ShowTab(EffectButton& tab, Node& text, bool isSelected) {
  tab.MainTex()->LoadSprite(isSelected ? "Textures/common/button/square_btn_3" : "Textures/common/button/square_btn_4");
  text.SetActive(isSelected);
}

}  // namespace

void PopupCreditText::Bind(Binder& children) {
  children(_creditButton, "creditButton")(_policyButton, "policyButton")(_textScroll, "textScroll");
  children(_creditText, "creditText")(_policyText, "policyText");
  _creditButton->OnClick(this, [this] { SelectTab(true); });
  _policyButton->OnClick(this, [this] { SelectTab(false); });
  children.Get<Button>("closeButton").OnClick(this, [this] { CallClosePopup(); });
}

void PopupCreditText::Init() {
  PopupBaseSpread::Init("利用規約 - プライバシーポリシー", WINDOW_TYPE::NORMAL);
  _isCredit = true;
  // Called directly, since `SelectTab(true)` would do nothing when the flag is already true.
  UpdateText();
}

void PopupCreditText::SelectTab(bool isCredit) {
  // Tapping the tab that is already open changes nothing, so the reader keeps their place in the
  // text.
  if (std::exchange(_isCredit, isCredit) != isCredit) UpdateText();
}

void PopupCreditText::UpdateText() {
  ShowTab(*_creditButton, *_creditText, _isCredit);
  ShowTab(*_policyButton, *_policyText, !_isCredit);
  _textScroll->ScrollToTop();
}

}  // namespace VL
