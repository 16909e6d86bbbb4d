#pragma once

#include <string_view>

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

/// A row of items on a panel of 750 by 230 that slides up from its parent's lower edge. It knows nothing of targets:
/// its screen hears of each change and reads the choice back.
class QuestItemPanel : public PartsBase {
 public:
  void SetItemDescription(bool isActive, std::string_view detailText);
  Vec2 GetWindowSizeDelta() const;

 protected:
  void Bind(Binder& children) override;
  /// `amounts` is by item id. `selectItemAction` hears whether an item is chosen now.
  void SlideIn(const OrderedMap<int, int>& amounts, Action<bool> selectItemAction);
  void SlideOut();
  /// The chosen item's id, or -1. Its cell is forgotten, but keeps its highlight.
  int TakeChoice();

  Ref<PartsQuestItem> _usePartsItem;

 private:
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
  Ref<Node> _noItems;

  Action<bool> _selectItemAction;
  int _selectItemID = -1;
};

}  // namespace VL
