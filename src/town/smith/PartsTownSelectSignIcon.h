#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/PartsBase.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "master/Enums.h"
#include "player/records/ItemRecords.h"
#include "town/TonwItemData.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// One rune slot of a piece: its rune and what the rune gives, an open slot to fill, or a lock.
class PartsTownSelectSignIcon : public PartsBase {
 public:
  /// One line of what a rune gives.
  struct ValueBase {
    Ref<Node> obj;
    Ref<Image> iconShadowImage;
    Ref<Image> iconImage;
    Ref<Text> valueText;

    void Init(ECharacterStatus eStatus, int value);
  };
  using Chooseable = std::function<std::vector<API::user_item_sign>()>;
  /// The runes that the piece is to hold in its other slots, asked for when the slot is tapped.
  using HeldElsewhere = std::function<std::vector<int>()>;

  void Init(const TownItemPtr& selectItemData, int defaultSignID, int signID, int index, int releaseSignNum,
            bool isSave, Chooseable chooseableItemSign, Node& valueParent, Action<int> selectAction,
            Action<> updateAction, Action<> callExtendAction, HeldElsewhere nowSetSignList);
  void SetSelectEdge(bool isActive);

 private:
  void Bind(Binder& children) override;
  void OnEnable() override;
  void OnDestroy() override;
  Task PlaceValues();

  Ref<EffectButton> _obj;
  Ref<Image> _objImage;
  Ref<Image> _itemIcon;
  Ref<Image> _emptyIcon;
  Ref<Node> _selectEdge;
  Ref<Node> _valueGroup;
  std::array<ValueBase, 2> _valueBase;
  bool _isActiveValue = false;
  Ref<Node> _setValueParent;
};

}  // namespace VL
