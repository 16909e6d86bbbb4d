/*
 * Runs the button's press: it scales, tints, plays sounds, reports holds and greys the label while
 * disabled. OnPointerDown sets _isDown and may start the Hold task, which watches that flag;
 * OnPointerUp, OnPointerExit and OnDisable bring the looks back. The label's normal colours are
 * remembered once, and greying is worked out from them each time, so disabling repeatedly does not
 * darken the label further.
 */
#include "ui/EffectButton.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "ui/UiSound.h"

namespace VL {
namespace {

const RegisterComponent<EffectButton> REGISTRATION("EffectButton");

constexpr float PRESS_DURATION = 0.2f;
constexpr float SHRUNK = 0.95f;
constexpr float EXPANDED = 1.05f;
constexpr ColorStates DEFAULT_COLORS{
    .normal = Color::WHITE, .highlighted = {1, 0.92f, 0.016f, 1}, .pressed = {0, 0, 1, 1}, .disabled = Color::GRAY};

// Takes from each channel what `grey` lacks of 1: 0.8 greyed by 0.5 gives 0.3. A grey with full
// alpha leaves the alpha alone.
Color Greyed(Color normal, Color grey) {
  return {normal.r - (1 - grey.r), normal.g - (1 - grey.g), normal.b - (1 - grey.b), normal.a - (1 - grey.a)};
}

// A coloured outline greyed channel by channel keeps a dark cast of its hue (a gold label's brown turns maroon on the
// slate plate); a disabled label's outline is greyed from its lightness alone. White greys nothing.
Color GreyedOutline(Color normal, Color grey) {
  if (grey.r >= 1 && grey.g >= 1 && grey.b >= 1) return Greyed(normal, grey);
  // The weights add up to 1, so a neutral grey keeps its value. An outline of 1, 0.8, 0.2 has a
  // lightness of about 0.79, and greying by 0.5 leaves about 0.29 in all three channels.
  const float lightness = 0.299f * normal.r + 0.587f * normal.g + 0.114f * normal.b;
  return Greyed({lightness, lightness, lightness, normal.a}, grey);
}

}  // namespace

void EffectButton::Configure(Attributes& attributes) {
  // Goes before the base class, so that colours which that reads from the attributes are not
  // overwritten by the defaults.
  if (attributes.Get("defaultColors", false)) SetColors(DEFAULT_COLORS);
  Button::Configure(attributes);
  attributes("effect", effecType,
             {{"none", EffectType::NONE}, {"shrink", EffectType::Shrink}, {"expand", EffectType::Expand}});
  attributes("sound", isGeneralDecisionSE)("pointerExit", isPointerExit)("scale", BaseScale);
  attributes("buttonText", _buttonTextId)("tintChildren", _changeColorChildIds);
  attributes("disabledSprite", _disabledSpritePath);
}

void EffectButton::Bind(Binder& children) {
  Button::Bind(children);
  if (!_buttonTextId.empty()) {
    children(_buttonText, _buttonTextId);
  } else if (const Node* label = children.Find("label"); label && label->GetComponentInParent<Button>() == this) {
    _buttonText = label->GetComponent<Text>();
  }
  // Emptied first, so that binding again does not list a picture twice.
  _changeColorChildList.clear();
  for (const std::string& id : _changeColorChildIds) _changeColorChildList.emplace_back(children.Get<Image>(id));
}

void EffectButton::Awake() {
  if (!IsInteractable()) ShowDisabledPlate(true);
  if (!_buttonText) return;
  // Remembers the colours now, before someone recolours the text directly through ButtonText().
  NormalLabelColors();
  if (!IsInteractable()) ChangeButtonTextColor(Colors().disabled);
}

// Hidden under the finger, the button never hears of the release and would come back shrunk.
void EffectButton::OnDisable() {
  if (!std::exchange(_isDown, false)) return;
  _hold.Stop();
  ScaleTo(1);
  // Jumps to the end of the tween, so that the button is back at its resting scale at once and not
  // after 0.2 seconds.
  _press.Complete();
  SetColorImageChildList(Colors().normal);
  TintChildren(Colors().normal);
}

void EffectButton::SetInteractable(bool interactable) {
  // The base comes first because ChangeButtonTextColor asks IsInteractable() whether to use the
  // colour as it is or to grey with it.
  Button::SetInteractable(interactable);
  ShowDisabledPlate(!interactable);
  if (_buttonText) ChangeButtonTextColor(interactable ? NormalLabelColors().text : Colors().disabled);
}

// A light label on a coloured plate greys as much as the plate darkens and would sink into it; a plate of its own
// keeps a disabled button legible.
void EffectButton::ShowDisabledPlate(bool isDisabled) {
  const Ref<Image> plate = _disabledSpritePath.empty() ? nullptr : MainTex();
  if (!plate) return;
  if (isDisabled) {
    // Disabling twice must stop here, or the disabled plate would be stored as the enabled one and
    // never come off again.
    if (_disabledPlate && plate->GetSprite() == _disabledPlate) return;
    _enabledPlate = plate->GetSprite();
    plate->LoadSprite(_disabledSpritePath);
    _disabledPlate = plate->GetSprite();
  } else if (_disabledPlate && plate->GetSprite() == _disabledPlate) {
    // A plate that was changed meanwhile is the one the button now wants.
    plate->SetSprite(_enabledPlate);
  }
}

void EffectButton::SetLabel(std::string_view label) { _buttonText->SetText(label); }

const EffectButton::LabelColors& EffectButton::NormalLabelColors() {
  // Filled on first use and kept until InitTextColor resets it; what the label wears at that
  // moment becomes its normal look.
  if (!_labelColors) {
    _labelColors = {.text = _buttonText->GetColor()};
    for (const TextOutline& outline : _buttonText->Outlines()) _labelColors->outlines.push_back(outline.color);
  }
  return *_labelColors;
}

void EffectButton::ChangeButtonTextColor(Color col) {
  if (!_buttonText) return;
  const LabelColors& normal = NormalLabelColors();
  _buttonText->SetColor(IsInteractable() ? col : Greyed(normal.text, col));
  // The text may have gained or lost outlines since they were remembered, so the shorter of the
  // two lists sets the end.
  for (size_t i = 0; i < normal.outlines.size() && i < _buttonText->Outlines().size(); ++i) {
    _buttonText->SetOutlineColor(IsInteractable() ? normal.outlines[i] : GreyedOutline(normal.outlines[i], col), i);
  }
}

void EffectButton::InitTextColor(Color textCol) {
  if (!_buttonText) return;
  // The outlines of a disabled button are greyed, and that must not become their normal colour.
  if (!IsInteractable()) ChangeButtonTextColor(Color::WHITE);
  _labelColors.reset();
  // Has to come between the reset and the next call, which remembers whatever colour the text has
  // by then.
  _buttonText->SetColor(textCol);
  ChangeButtonTextColor(textCol);
}

Ref<Image> EffectButton::MainTex() const { return GetNode().GetComponent<Image>(); }

Ref<Image> EffectButton::GetChildImage(std::string_view key) const {
  const Ref<Node> child = GetNode().Find(key);
  return child ? child->GetComponent<Image>() : nullptr;
}

void EffectButton::SetColorImageChildList(Color color) {
  for (const Ref<Image>& image : _changeColorChildList) {
    if (image) image->SetColor(color);
  }
}

void EffectButton::SetTintsChildren(bool tints) {
  if (_tintsChildren == tints) return;
  // Clears the tint while the flag still has its old value, since TintChildren does nothing once
  // it is off.
  TintChildren(Color());
  _tintsChildren = tints;
}

void EffectButton::TintChildren(Color tint) const {
  if (!_tintsChildren) return;
  for (Image* image : GetNode().GetComponentsInChildren<Image>()) {
    if (TargetGraphic() != image) image->SetStateTint(tint);
  }
}

void EffectButton::ScaleTo(float factor) {
  if (effecType == EffectType::NONE) return;
  // Ends the running tween first, so that a quick release does not leave two of them pulling at
  // the scale. The factor multiplies BaseScale: a mirrored {-1, 1} shrinks to {-0.95, 0.95}.
  _press.Kill();
  _press = Tween::Scale(this, BaseScale * factor, PRESS_DURATION);
}

void EffectButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  _isDown = true;
  _isExit = false;
  ScaleTo(effecType == EffectType::Expand ? EXPANDED : SHRUNK);
  // The scaling above applies to a disabled button too; colours and holding do not.
  if (!IsInteractable()) return;
  SetColorImageChildList(Colors().pressed);
  TintChildren(Colors().pressed);
  if (!onHoldDown && !onLongPress) return;
  _hold.Stop();
  _hold = StartTask(Hold());
}

Task EffectButton::Hold() {
  const double start = Engine::Inst().Time();
  bool hasFired = false;
  // Sliding off ends the hold only with isPointerExit; without it the hold goes on until the
  // release.
  while (_isDown && !(isPointerExit && _isExit)) {
    onHoldDown();
    co_await NextFrame();
    // The flag is read again after the wait, so a release during that frame brings no long press.
    // The time must exceed the limit: exactly 1 second is not enough yet.
    if (!_isDown || !onLongPress || Engine::Inst().Time() - start <= LongPressBorderTime) continue;
    if (!std::exchange(hasFired, true)) onLongPress();
  }
}

void EffectButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  _isDown = false;
  ScaleTo(1);
  if (!IsInteractable()) return;
  SetColorImageChildList(Colors().normal);
  TintChildren(Colors().normal);
  onExit();
  // Without isPointerExit, OnPointerExit has only noted the sliding off, so the cancel sound is
  // played here. With it, that sound came at the exit and the release stays silent.
  if (_isExit && !isPointerExit) {
    Play(UiSound::CANCEL);
  } else if (isGeneralDecisionSE && !event.dragging && !_isExit) {
    Play(UiSound::DECISION);
  }
}

void EffectButton::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) Button::OnPointerClick(event);
}

void EffectButton::OnPointerExit(const PointerEvent& event) {
  _isExit = true;
  // The button stays pressed while the finger is outside; _isExit tells OnPointerUp about it.
  if (_isDown && !isPointerExit) return;
  Button::OnPointerExit(event);
  ScaleTo(1);
  if (_isDown && IsInteractable()) {
    SetColorImageChildList(Colors().normal);
    TintChildren(Colors().normal);
    Play(UiSound::CANCEL);
  }
  onExit();
}

}  // namespace VL
