/*
 * Lets one of several buttons be chosen and reports its index. A click repaints all buttons
 * through `Select` before `chosen` hears of it.
 */
#include "home/option/PartsOptionChoice.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsOptionChoice> REGISTRATION("PartsOptionChoice");
}  // namespace

void PartsOptionChoice::Bind(Binder& children) { children(_buttons, "choice"); }

void PartsOptionChoice::Init(int value, Action<int> chosen) {
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    _buttons[i]->SetOnClick(this, [this, i, chosen] {
      Select(i);
      chosen(i);
    });
  }
  // Shows the stored value without calling `chosen`, so opening the settings saves nothing. With
  // value 1 the second button is highlighted; an index without a button highlights none.
  Select(value);
}

void PartsOptionChoice::Select(int value) {
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    _buttons[i]->MainTex()->LoadSprite(i == value ? "Textures/common/button/square_btn_3"
                                                  : "Textures/common/button/square_btn_1");
    _buttons[i]->InitTextColor(i == value ? Color::WHITE : Color::BLACK);
  }
}

}  // namespace VL
