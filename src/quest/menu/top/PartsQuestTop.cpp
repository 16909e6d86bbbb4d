/*
 * Runs one button of the quest top list, which slides sideways when selected and back when
 * deselected. ChangeTexture swaps the look and gives the button a push; Update spends that push in
 * shrinking steps, one per call.
 */
#include "quest/menu/top/PartsQuestTop.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestTop> REGISTRATION("PartsQuestTop");

constexpr float PITCH = -90;
constexpr float SPEED = 50;
constexpr float SPEED_RATE = 10;
constexpr const char* NORMAL_PICTURE = "Textures/ui/quest/quest_top/quest_btn_1";
constexpr const char* SELECTED_PICTURE = "Textures/ui/quest/quest_top/quest_btn_2";

}  // namespace

void PartsQuestTop::Bind(Binder& children) { children(_button, "button")(_title, "title")(_balloon, "balloon"); }

void PartsQuestTop::Init(int index, std::string_view title, bool isBalloon, bool isActive, Action<int> onClick) {
  GetNode().SetPosition({0, static_cast<float>(index) * PITCH});
  _title->SetText(title);
  _title->SetColor(ColorUtils::TextDarkBrownColor);
  _balloon->SetActive(isBalloon);
  _button->SetInteractable(isActive);
  _button->SetOnClick(this, [onClick, index] { onClick(index); });
  if (!isActive) _button->MainTex()->SetColor(Color::GRAY);
  // Slides are measured from here, so this must be read while the button is at rest.
  _baseX = _button->GetNode().Position().x;
}

void PartsQuestTop::ChangeTexture(bool isSelect) {
  // The view calls this for every button on each refresh; without the check, repeated calls would
  // add up the speed.
  if (isSelect == _isSelect) return;
  _isSelect = isSelect;
  _button->MainTex()->LoadSprite(isSelect ? SELECTED_PICTURE : NORMAL_PICTURE);
  _title->SetColor(isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  // The push is added to the speed that is left, so a change in mid-slide still ends at the right
  // place.
  _moveSpeed += isSelect ? SPEED : -SPEED;
  _goalX = _baseX + _moveSpeed;
}

void PartsQuestTop::Update() {
  Node& button = _button->GetNode();
  const float x = button.Position().x;
  if (_moveSpeed == 0 || x == _goalX) return;
  // From base 0 and speed 50, the first call gives speed 45 and x 4.5, the second 40.5 and 8.55.
  // The steps add up to about 45, so the goal of 50 acts as a limit.
  const float nextSpeed = _moveSpeed - _moveSpeed / SPEED_RATE;
  // The cast drops fractions, so a speed below 1 either way does not count as leaving.
  const bool isLeavingGoal = x > _goalX ? static_cast<int>(nextSpeed) > 0 : static_cast<int>(nextSpeed) < 0;
  _moveSpeed = isLeavingGoal ? 0 : nextSpeed;
  button.SetX(isLeavingGoal ? _goalX : x + nextSpeed / SPEED_RATE);
}

}  // namespace VL
