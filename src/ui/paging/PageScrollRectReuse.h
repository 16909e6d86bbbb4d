#pragma once

#include "ui/paging/Pager.h"

namespace VL {

/// `<pager kind="PageScrollRectReuse">`: one page view for many pages. The pager counts, and the owner redraws.
class PageScrollRectReuse : public Pager {
 public:
  /// Is given the page to draw, after every drag and every `SetPageIndex`.
  Action<int> onEndDragCallback;

  void Init(int index, int max, Action<int> callback);
  int GetPageNow() const override { return _nowPageIndex; }
  int GetPageMax() const override { return _maxPageIndex; }
  /// `isDelay` has no effect.
  void SetPageIndex(int pageIndex, bool isDelay) override;

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  int _nowPageIndex = 0;
  int _maxPageIndex = 0;
};

}  // namespace VL
