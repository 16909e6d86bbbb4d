#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace VL {

class Graphic;

/// What a control's picture is multiplied with in each state.
struct ColorStates {
  Color normal;
  /// Held, with the finger slid off.
  Color highlighted;
  Color pressed{0.82f, 0.82f, 0.82f, 1};
  Color disabled{0.55f, 0.55f, 0.55f, 1};
  float fadeDuration = 0.1f;
};

/// The base of buttons, toggles and sliders. Its whole box takes touches, also while it is not interactable.
///
/// Attributes: `interactable`, `targetGraphic` (an id; the node's own picture by default), `normalColor`,
/// `highlightedColor`, `pressedColor`, `disabledColor`.
class Selectable : public Component, public PointerHandler {
 public:
  Selectable() { TakeRole(Role::PointerTarget); }

  bool IsInteractable() const { return _interactable; }
  virtual void SetInteractable(bool interactable);
  const ColorStates& Colors() const { return _colors; }
  void SetColors(const ColorStates& colors);
  const Ref<Graphic>& TargetGraphic() const { return _targetGraphic; }
  /// Gives the state colours to another picture, and the one before its plain look back.
  void SetTargetGraphic(const Ref<Graphic>& graphic);

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void OnEnable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 private:
  Color StateColor() const;
  void ShowState();
  void ShowTint(Color tint);

  std::string _targetGraphicId;
  Ref<Graphic> _targetGraphic;
  ColorStates _colors;
  Color _tint;
  Tween _tintTween;
  bool _interactable = true;
  bool _isHeld = false;
  bool _isUnderFinger = false;
};

}  // namespace VL
