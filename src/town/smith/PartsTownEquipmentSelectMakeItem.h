#pragma once

#include "app/PartsBase.h"
#include "engine/core/Callback.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// A piece that the chosen one can become, with its price and a button for the materials that it takes.
class PartsTownEquipmentSelectMakeItem : public PartsBase {
 public:
  void Init(ETownDate eTownDate, const TownItemPtr& townItemData, int equipmentMakeID, bool canNext,
            Action<bool> selectAction);
  void SetSelectImage(bool isActive);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> obj;
  Ref<Image> iconBase;
  Ref<Image> itemIcon;
  Ref<Text> itemName;
  Ref<Text> priceText;
  Ref<Node> disableMask;
  Ref<Node> selectImage;
  Ref<EffectButton> materialButton;
};

}  // namespace VL
