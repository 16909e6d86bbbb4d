#pragma once

#include <vector>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class ScrollView;

/// Numbered buttons under a list that the server hands out page by page.
class PartsPageIndex : public PartsBase {
 public:
  static constexpr int MaxButtonCount = 5;

  /// Marks the first page.
  void Init(bool isBalloonTail);
  /// Fades over to `pageCount` buttons; the marked page stays. `changePageAction` is given the page, counted from 1.
  /// `balloonPosX` is on the canvas.
  void UpdatePage(float balloonPosX, int pageCount, Action<int> changePageAction);
  /// Changes the count without fading out or scrolling.
  void UpdatePageData(int pageCount);
  /// `fadeCompleteAction` is called only after a fade.
  void SetPageActive(bool isActive, bool isFade, Action<> fadeCompleteAction = {});

  void Bind(Binder& children) override;

 private:
  void WaitPageDisable();
  void Choose(int page);
  void MarkCurrentPage();
  void ScrollButtons(int direction);

  Ref<Node> _balloonTail;
  Ref<ScrollView> _pageIndexScrollRect;
  Ref<EffectButton> _pageButton;
  Ref<EffectButton> _pageIndexLeftArrowButton;
  Ref<EffectButton> _pageIndexRightArrowButton;
  std::vector<Ref<EffectButton>> _pageButtonList;

  int _pageCount = MaxButtonCount;
  int _currentPage = 0;
  float _balloonPosX = 0;
  Action<int> _changePageAction;
};

}  // namespace VL
