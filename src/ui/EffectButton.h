#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/input/Button.h"

namespace VL {

class Image;
class Text;

/// `<button>`: the game's button, which shrinks or grows under the finger, sounds, can be held, and greys its label.
///
/// Attributes, besides a `Selectable`'s: `effect` (none, shrink, expand), `sound="false"` (no decision sound),
/// `pointerExit="true"` (sliding off ends the press at once), `defaultColors`, `buttonText` (the id of its label, by
/// default "label"), `tintChildren` (the ids of pictures that take the pressed colour) and `disabledSprite` (the plate
/// it wears while disabled).
class EffectButton : public Button {
 public:
  enum class EffectType { NONE, Shrink, Expand };

  static constexpr float LongPressBorderTime = 1.0f;

  /// Called at the press and then in every frame of the hold.
  Action<> onHoldDown;
  /// Called once in a hold. The release still clicks.
  Action<> onLongPress;
  /// The press has ended, with or without a click.
  Action<> onExit;

  EffectType effecType = EffectType::NONE;
  bool isGeneralDecisionSE = true;
  bool isPointerExit = false;
  /// The scale at rest: the template's, so that a mirrored button stays mirrored.
  Vec2 BaseScale{1, 1};

  void SetInteractable(bool interactable) override;

  /// Empty for a button without a label.
  const Ref<Text>& ButtonText() const { return _buttonText; }
  void SetLabel(std::string_view label);
  /// Colours the label; while the button is disabled, darkens its normal colour by what `col` lacks of white.
  void ChangeButtonTextColor(Color col);
  /// Gives the label a new normal colour.
  void InitTextColor(Color textCol);

  /// The button's own picture.
  Ref<Image> MainTex() const;
  Ref<Image> GetChildImage(std::string_view key) const;
  void SetColorImageChildList(Color color);
  /// While on, a press also darkens every picture under the button besides its target, over their own colours.
  void SetTintsChildren(bool tints);

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  struct LabelColors {
    Color text;
    std::vector<Color> outlines;
  };

  Task Hold();
  void ScaleTo(float factor);
  void TintChildren(Color tint) const;
  const LabelColors& NormalLabelColors();
  void ShowDisabledPlate(bool isDisabled);

  std::string _buttonTextId;
  Ref<Text> _buttonText;
  std::optional<LabelColors> _labelColors;
  std::vector<std::string> _changeColorChildIds;
  std::vector<Ref<Image>> _changeColorChildList;
  std::string _disabledSpritePath;
  /// The plate put on when disabled, and the one it covers.
  SpritePtr _disabledPlate, _enabledPlate;

  TaskHandle _hold;
  Tween _press;
  bool _tintsChildren = false;
  bool _isDown = false;
  bool _isExit = false;
};

}  // namespace VL
