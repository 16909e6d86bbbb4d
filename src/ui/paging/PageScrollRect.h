#pragma once

#include <vector>

#include "ui/paging/Pager.h"

namespace VL {

/// `<pager>`: a row of pages on which a drag ends on a whole one. Endless, it wraps round by moving pages from one end
/// of the content to the other. Attributes: `endless` (true by default), `fadePages`.
class PageScrollRect : public Pager {
 public:
  /// In endless mode, the page that the content's first child shows.
  int originPageIndex = 0;
  /// The place of the current page among the content's children.
  int diffPageIndex = 0;
  bool IsChildAlphaScroll = false;
  /// After every drag, once the page is decided.
  Action<> onEndDragCallback;

  int GetPageNow() const override { return Wrap(originPageIndex + diffPageIndex, GetPageMax()); }
  /// Shows the child at that place, which is that page only while the children are in their first order. With `isDelay`
  /// it slides there.
  void SetPageIndex(int pageIndex, bool isDelay) override;
  /// Slides to a page, however the children have been moved round.
  void TurnTo(int page) override;
  void SetEndressScroll(bool isEndress);

  /// Call the first after filling the pages, and the second before refilling them.
  void SaveSiblingOrderList();
  void ResetSiblingOrder();

  void Configure(Attributes& attributes) override;
  void Awake() override { NotifyTips(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// Moves one page to the other end, 1 being the first to the back, without any change on the screen.
  void Rotate(int direction);
  int PlaceAfterDrag(const PointerEvent& event) const;

  std::vector<Ref<Node>> _siblingOrderList;
  bool _isEndress = true;
};

}  // namespace VL
