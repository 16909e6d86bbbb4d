/*
 * Offers two buttons and reports ANSWER_OK or ANSWER_NO through the close callback, which is
 * looked up only once the popup has closed, so SetCloseCB may come after Init.
 */
#include "quest/step/PopupEncountEnemy.h"

#include "engine/Ui.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupEncountEnemy> REGISTRATION("PopupEncountEnemy");
}

void PopupEncountEnemy::Bind(Binder& children) { children(_okButton, "okButton")(_noButton, "noButton"); }

void PopupEncountEnemy::Init() {
  _okButton->SetOnClick(this, [this] { Answer(ANSWER_OK); });
  _noButton->SetOnClick(this, [this] { Answer(ANSWER_NO); });
  SetActive(false);
}

void PopupEncountEnemy::Answer(int answer) {
  CallClosePopup({this, [this, answer] { _closeCB(answer); }});
}

}  // namespace VL
