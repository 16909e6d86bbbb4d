#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class ScrollView;

/// Lets the player pick one sort key. A key is the position of its label. The owner closes the popup after OK.
class PopupCommonSort : public PopupBaseSpread {
 public:
  static Ref<PopupCommonSort> Create() { return Popup::Create<PopupCommonSort>(); }

  /// The first of `sortType` is the default key.
  void Init(const std::vector<int>& sortType, const std::vector<std::string>& sortCategoryText, Action<int> sortAction);
  void CallOpenPopup(Action<> openCompleteAction = {}, float duration = DURATION) override;

  /// The key that was confirmed last.
  int decisionSortType = 0;

 private:
  void Bind(Binder& children) override;
  void Select(int key);
  void Highlight(std::optional<int> key);
  void Confirm();
  Task ScrollOnlyIfOverfull();

  Ref<EffectButton> _sortButtonBase;
  Ref<ScrollView> _scrollView;
  Ref<Node> _sortContent;
  std::vector<Ref<EffectButton>> _sortButtons;
  Action<int> _sortAction;
  int _defaultSortType = 0;
  int _selectSortType = 0;
};

}  // namespace VL
