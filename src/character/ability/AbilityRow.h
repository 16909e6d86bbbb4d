#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace VL {

class Image;
class Text;

/// A line of the ability board's popups: an icon, a name and a figure, all in one colour.
class AbilityRow : public Component {
 public:
  void Show(std::string_view name, std::string_view value, Color ink);
  /// An empty path hides the icon.
  void SetIcon(std::string_view path);
  void SetGround(Color color);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _ground;
  Ref<Image> _icon;
  Ref<Text> _name;
  Ref<Text> _value;
};

}  // namespace VL
