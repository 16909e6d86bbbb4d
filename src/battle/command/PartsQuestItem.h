#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A carried item in the item window.
class PartsQuestItem : public PartsBase {
 public:
  /// A tap toggles the highlight before `onClick`. An item that has run out cannot be tapped.
  void Init(int itemID, int amount, Action<> onClick, Action<> onLongPress, Action<> onPointerExit);
  void SetSelectItemIcon(bool isSelect);
  bool IsSelect() const { return _isSelect; }

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _partsQuestItem;
  /// The frames of an item that is lost with the quest, and of one that the player keeps.
  Ref<Image> _questItem;
  Ref<Image> _playerItem;
  Ref<Image> _itemIcon;
  Ref<Text> _itemNameText;
  Ref<Text> _itemCountText;
  bool _isSelect = false;
};

}  // namespace VL
