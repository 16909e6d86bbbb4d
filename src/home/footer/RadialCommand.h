#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace VL {

class Binder;
class EffectButton;
class Image;
class Text;

enum class RadialType { Normal, Character, Guild };

struct RadialButton {
  /// The pictures are named within the footer's folder. `isLit` is the look of the arena's hours.
  void SetLook(std::string_view base, std::string_view icon, bool isLit) const;

  Ref<EffectButton> button;
  Ref<Image> iconImage;
  Ref<Image> nameBase;
  Ref<Text> nameText;
};

/// The three sets of round buttons that fan out from the footer's middle.
class RadialCommand {
 public:
  /// Appends the template's button `id` to a set, which runs from left to right.
  RadialButton Add(Binder& children, RadialType type, std::string_view id, Action<> clickAction);

  /// The buttons take touches only while they rest in the open fan.
  void Slide(RadialType type, bool isOpen) const;
  /// At once.
  void CloseRadialCommand(RadialType type) const;

 private:
  const std::vector<Ref<EffectButton>>& SetOf(RadialType type) const { return _sets[static_cast<size_t>(type)]; }

  std::array<std::vector<Ref<EffectButton>>, 3> _sets;
};

}  // namespace VL
