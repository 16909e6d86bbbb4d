#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "master/Enums.h"

namespace VL {

class Image;
class Text;

/// One value that equipment gives, behind the icon of its status or the badge of its element.
class PartsEquipmentValue : public Component {
 public:
  void ShowStatus(ECharacterStatus status, std::string_view value);
  void ShowElement(ECharacterStatus element, std::string_view value);
  void ShowNothing();
  void SetValueColor(Color color);

 private:
  void Bind(Binder& children) override;
  void Show(bool hasIcon, bool hasBadge, std::string_view value);

  Ref<Image> _valueIcon;
  Ref<Image> _elementBG;
  Ref<Image> _elementIcon;
  Ref<Text> _valueText;
};

}  // namespace VL
