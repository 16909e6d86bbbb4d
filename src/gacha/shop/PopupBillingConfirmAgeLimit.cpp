/*
 * Lets the player choose an age bracket and hands the choice back. Init clones a button for each
 * entry of SelectItemData; a tap goes to Select, which repaints them all and unlocks OK, and OK
 * reports the stored bracket and destroys the popup.
 */
#include "gacha/shop/PopupBillingConfirmAgeLimit.h"

#include <utility>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupBillingConfirmAgeLimit> REGISTRATION("PopupBillingConfirmAgeLimit");

/// The brackets and what their buttons say, in the order shown. The limits themselves are the server's.
constexpr std::pair<int, const char*> SelectItemData[] = {
    {1, "16歳未満(月/5000円まで)"},
    {2, "16~19歳(月/20000円まで)"},
    {3, "20歳以上 制限なし"},
};

}  // namespace

void PopupBillingConfirmAgeLimit::Bind(Binder& children) {
  children(_buttonGridLayout, "buttonGrid")(_selectButtonBase, "selectButtonBase")(_okButton, "okButton");
}

void PopupBillingConfirmAgeLimit::Init(Action<int> selectAgeAction) {
  PopupBaseSpread::Init("AGE LIMIT", WINDOW_TYPE::MEDIUM);
  // The template is active while it is cloned and hidden afterwards, so that just the copies show.
  _selectButtonBase->SetActive(true);
  for (const auto& [bracket, label] : SelectItemData) {
    const Ref<EffectButton> button = Clone(*_selectButtonBase, *_buttonGridLayout);
    button->SetLabel(label);
    button->SetOnClick({this, [this, bracket] { Select(bracket); }});
    _selectItemDic[bracket] = button;
  }
  _selectButtonBase->SetActive(false);
  // 0 stands for no choice yet, which keeps OK off until Select stores a bracket from 1 to 3.
  _okButton->SetInteractable(_selectAge > 0);
  _okButton->SetOnClick({this, [this, selectAgeAction] {
                           selectAgeAction(_selectAge);
                           CloseAndDestroy();
                         }});
}

// Going from bracket 1 to 2 turns button 1 back on in its plain look and turns button 2 off in its
// chosen one.
void PopupBillingConfirmAgeLimit::Select(int bracket) {
  for (const auto& [key, button] : _selectItemDic) SetSelectButton(*button, key == bracket);
  _selectAge = bracket;
  _okButton->SetInteractable(true);
}

void PopupBillingConfirmAgeLimit::SetSelectButton(EffectButton& button, bool isSelect) {
  // The chosen bracket takes no taps, so that choosing it again cannot happen.
  button.SetEnabled(!isSelect);
  button.MainTex()->LoadSprite(fmt::format("Textures/common/button/square_btn_{}", isSelect ? 3 : 1));
  button.ButtonText()->SetColor(isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  button.ButtonText()->SetOutlineEnabled(isSelect);
}

}  // namespace VL
