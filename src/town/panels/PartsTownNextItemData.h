#pragma once

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class Image;
class Node;
class Text;

/// What a thing that is not equipment is: its picture, name and description.
class PartsTownNextItemData : public PartsBase {
 public:
  void Init(EItemCategory itemCategory, int resourceID, bool isFade = true);
  void SetFadeActive(bool isActive, float duration = 0.2f);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _obj;
  Ref<Image> _itemIcon;
  Ref<Text> _itemName;
  Ref<Text> _conditionText;
};

}  // namespace VL
