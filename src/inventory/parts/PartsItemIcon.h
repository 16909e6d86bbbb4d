#pragma once

#include "inventory/parts/RewardIcon.h"
#include "master/Enums.h"

namespace VL {

class PartsItemPicture;
class ItemNameText;
class Text;

/// A reward: its picture, name and count.
class PartsItemIcon : public RewardIcon {
 public:
  static Ref<PartsItemIcon> Create(Node& parent);

  /// A closed box, which does not tell what it holds.
  void SetItemData(int boxRarity);
  /// An amount of 0 shows no count. `isEffect` sets the name off in ochre.
  void SetItemData(EItemCategory resourceType, int resourceID, int amount, bool isEffect = false);
  void SetItemData(int resourceType, int resourceID, int amount, bool isEffect = false) {
    SetItemData(static_cast<EItemCategory>(resourceType), resourceID, amount, isEffect);
  }

 private:
  void Bind(Binder& children) override;

  Ref<PartsItemPicture> _picture;
  Ref<Text> _nameText;
  Ref<ItemNameText> _nameFit;
  Ref<Text> _countText;
};

}  // namespace VL
