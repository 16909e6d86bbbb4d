/*
 * Lets the player pick front or back and hands the number to the caller on OK, while cancel closes
 * without calling back. Init and both side buttons go through SwitchMember, which stores the side
 * and sets the pictures and the OK button to match.
 */
#include "arena/organize/PopupGuildSideSelect.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "master/Enums.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildSideSelect> REGISTRATION("PopupGuildSideSelect");

}  // namespace

Ref<PopupGuildSideSelect> PopupGuildSideSelect::Create() {
  const Ref<PopupGuildSideSelect> popup = Popup::Create<PopupGuildSideSelect>();
  popup->PopupBaseSpread::Init("", WINDOW_TYPE::NORMAL);
  return popup;
}

void PopupGuildSideSelect::Bind(Binder& children) {
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
  children(_items.frontButton, "frontButton")(_items.backButton, "backButton");
  children(_items.initTextObj, "initText")(_items.resetTextObj, "resetText");
}

void PopupGuildSideSelect::Init(bool isInit, int role, Action<int> roleCB) {
  PopupBaseSpread::Init("ATTACKER/SUPPORTER", WINDOW_TYPE::NORMAL);
  _items.initTextObj->SetActive(isInit);
  _items.resetTextObj->SetActive(!isInit);
  _role = role;
  _okButton->SetOnClick(this, [this, roleCB] {
    // The side is read at the tap, so the caller gets the last one switched to, not the one given
    // to Init.
    roleCB(_role);
    CallClosePopup();
  });
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
  _items.frontButton->SetOnClick(this, [this] { SwitchMember(ToInt(EGvgRole::FRONT)); });
  _items.backButton->SetOnClick(this, [this] { SwitchMember(ToInt(EGvgRole::BACK)); });
  SwitchMember(_role);
}

void PopupGuildSideSelect::SwitchMember(int role) {
  _role = role;
  const auto show = [this](bool isOk, const char* front, const char* back) {
    _okButton->SetInteractable(isOk);
    _items.frontButton->MainTex()->LoadSprite(front);
    _items.backButton->MainTex()->LoadSprite(back);
  };
  // FRONT puts Btn3 on the front button and Btn4 on the back one, and BACK the reverse. INVALID
  // puts Btn4 on both and locks OK, so that no side cannot be confirmed. For other values the
  // buttons stay as they are.
  switch (role) {
    case ToInt(EGvgRole::FRONT): return show(true, Btn3, Btn4);
    case ToInt(EGvgRole::BACK): return show(true, Btn4, Btn3);
    case ToInt(EGvgRole::INVALID): return show(false, Btn4, Btn4);
    default: return;
  }
}

}  // namespace VL
