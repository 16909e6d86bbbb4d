#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;

/// One reward of the arena: its picture, its name and how many.
class PartsGuildRewardIcon : public PartsBase {
 public:
  void Init(int resourceType, int resourceID, int amount);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _itemIcon;
  Ref<Image> _itemFrame;
  Ref<Text> _itemName;
  Ref<Text> _amountText;
};

}  // namespace VL
