#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace VL {

class Text;

/// The box that describes a skill or an item for as long as its button is held.
class HoldDescription : public Component {
 public:
  /// Fades in from nothing, after a pause that lets a plain tap go by.
  void Show(std::string_view description);
  void FadeOut();
  void Hide();

 private:
  void Bind(Binder& children) override;

  Ref<Text> _text;
};

}  // namespace VL
