/*
 * Puts a yes or no question: yes runs the callback and then closes, no only closes, and Init
 * leaves the popup hidden until it is opened.
 */
#include "quest/step/PopupQuestRetire.h"

#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupQuestRetire> REGISTRATION("PopupQuestRetire");
}

void PopupQuestRetire::Bind(Binder& children) { children(_yesButton, "yesButton")(_noButton, "noButton"); }

void PopupQuestRetire::Init(Action<> callback) {
  _yesButton->SetOnClick(this, [this, callback] {
    callback();
    CallClosePopup();
  });
  _noButton->SetOnClick(this, [this] { CallClosePopup(); });
  SetActive(false);
}

}  // namespace VL
