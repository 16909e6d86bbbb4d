/*
 * Offers four lengths of stay and reports the chosen hours when OK is pressed. Init decides from
 * the progress whether the player may choose freely or is held to the given term, and paints the
 * buttons through UpdateTermButton. In the free case a tap goes through SelectTerm, which stores
 * the hours and repaints all four buttons. OK reads the stored hours at the moment of the tap.
 */
#include "expedition/dispatch/PopupExpeditionTermSelect.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupExpeditionTermSelect> REGISTRATION("PopupExpeditionTermSelect");
}

void PopupExpeditionTermSelect::Bind(Binder& children) {
  // The button and its image sit on one node, with the label and the lock below it.
  const auto bindTerm = [&](TermButton& term, const std::string& id) {
    children(term.button, id)(term.buttonImage, id)(term.buttonText, id + "/label")(term.buttonLock, id + "/lock");
  };
  bindTerm(_two, "term2");
  bindTerm(_four, "term4");
  bindTerm(_six, "term6");
  bindTerm(_eight, "term8");
  children(_cancelButton, "cancelButton")(_okButton, "okButton");
}

PopupExpeditionTermSelect::TermButton& PopupExpeditionTermSelect::ButtonOf(int index) {
  // The order must match TERMS, since callers use one index for both: index 1 is _four and 4
  // hours. An index outside 0 to 3 makes at() throw.
  std::array<TermButton*, 4> buttons{&_two, &_four, &_six, &_eight};
  return *buttons.at(index);
}

void PopupExpeditionTermSelect::Init(int progress, int term, Action<int> selectCB) {
  PopupBaseSpread::Init("ATTENTION", WINDOW_TYPE::NORMAL);
  SelectSpr = AssetManager::LoadSprite("Textures/common/button/square_btn_3");
  NormalSpr = AssetManager::LoadSprite("Textures/common/button/square_btn_1");
  // The branch for incomplete squares sets no click handlers, so those of an earlier Init have to
  // go first.
  for (int i = 0; i < std::ssize(TERMS); ++i) ButtonOf(i).button->RemoveAllListeners();

  if (progress == 100) {
    for (int i = 0; i < std::ssize(TERMS); ++i) {
      ButtonOf(i).button->SetOnClick(this, [this, hours = TERMS[i]] { SelectTerm(hours); });
    }
    SelectTerm(term);
  } else {
    // With a term of 4, the button for 4 hours shows as selected and 2, 6 and 8 are locked. The
    // term is stored directly, as SelectTerm would show the others as free to choose.
    _selectTerm = term;
    for (int i = 0; i < std::ssize(TERMS); ++i) {
      UpdateTermButton(ButtonOf(i), TERMS[i] == term ? ButtonStatus::Select : ButtonStatus::Lock);
    }
  }
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
  _okButton->SetOnClick(this, [this, selectCB] {
    CallClosePopup();
    selectCB(_selectTerm);
  });
  GetNode().SetActive(false);
}

void PopupExpeditionTermSelect::SelectTerm(int term) {
  _selectTerm = term;
  for (int i = 0; i < std::ssize(TERMS); ++i) {
    UpdateTermButton(ButtonOf(i), TERMS[i] == term ? ButtonStatus::Select : ButtonStatus::Normal);
  }
}

void PopupExpeditionTermSelect::UpdateTermButton(TermButton& termButton, ButtonStatus status) {
  const bool isSelect = status == ButtonStatus::Select;
  termButton.buttonImage->SetSprite(isSelect ? SelectSpr : NormalSpr);
  // The button keeps its label's normal colour and puts it back whenever it is enabled or disabled.
  termButton.button->InitTextColor(isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  termButton.buttonLock->SetActive(status == ButtonStatus::Lock);
  // Follows InitTextColor, so that the colour the button puts back here is already the new one.
  termButton.button->SetInteractable(status != ButtonStatus::Lock);
}

}  // namespace VL
