#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class ItemNameText;
class Text;
struct StructItem;

/// A supply slot of the departure popup, or an entry of the item list under the slots.
class PartsChapterItemIcon : public PartsBase {
 public:
  /// An empty slot, or the list's entry that empties one.
  void SetNoItem(bool isSelectedItem);
  void SetItem(const StructItem& item, int amount, bool isSelectedItem);
  void SetBaloon(bool isActive);
  void SetButtonAction(Action<> clickAction, Action<> longPressAction = {}, Action<> exitAction = {});

 private:
  void Bind(Binder& children) override;
  void SetLook(bool hasItem, std::string_view name, Color nameColor);

  Ref<EffectButton> _itemEmpty;
  Ref<EffectButton> _itemBase;
  Ref<Image> _emptySign;
  Ref<Text> _name;
  Ref<ItemNameText> _nameFit;
  Ref<Text> _count;
  Ref<Image> _itemImage;
  Ref<Image> _itemShadow;
  Ref<Image> _itemCountBase;
  Ref<Node> _itemBalloonObj;
};

}  // namespace VL
