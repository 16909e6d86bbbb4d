#pragma once

#include "app/PartsBase.h"
#include "base/OrderedMap.h"
#include "engine/core/Math.h"

namespace VL {

class EffectButton;
class HoldDescription;
class Image;
class PartsQuestItem;
class ScrollView;
class Text;

/// The items carried into a quest, on a panel of 750 by 230 that slides up from its parent's lower edge. It knows
/// nothing of targets: the battle and the step map hear of each change and read the choice back.
class PartsQuestItemSelectWindow : public PartsBase {
 public:
  /// Hidden at first.
  static Ref<PartsQuestItemSelectWindow> Create(Node& parent);

  /// `itemDic` is item id to amount. `selectItemAction` hears whether an item is chosen now.
  void OpenWindow(bool isCoverActive, const OrderedMap<int, int>& itemDic, Action<bool> selectItemAction);
  void CloseWindow();
  /// The chosen item's id, or -1. Covers the cells, so that the choice stays.
  int UseItem();
  Vec2 GetWindowSizeDelta() const;

 private:
  void Bind(Binder& children) override;
  void AddCell(int itemID, int amount);
  void TapCell(PartsQuestItem& cell, int itemID);
  void ShowPrompt(bool isItemChosen);
  void ScrollBy(int steps);

  Ref<Node> _window;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _nextButton;
  Ref<ScrollView> _itemScrollView;
  Ref<HoldDescription> _itemDetail;
  Ref<Image> _selectTextBase;
  Ref<Text> _selectText;
  Ref<Node> _itemCover;
  Ref<Node> _noItems;

  Action<bool> _selectItemAction;
  Ref<PartsQuestItem> _usePartsItem;
  int _selectItemID = -1;
};

}  // namespace VL
