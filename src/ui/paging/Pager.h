#pragma once

#include <vector>

#include "engine/input/ScrollView.h"

namespace VL {

class GridLayout;

/// What the horizontal pagers share. The content is a grid of one row, and its active children are the pages.
class Pager : public ScrollView {
 public:
  virtual int GetPageMax() const { return static_cast<int>(Pages().size()); }
  virtual int GetPageNow() const = 0;
  virtual void SetPageIndex(int pageIndex, bool isDelay) = 0;
  /// What a tap on a dot does.
  virtual void TurnTo(int page) { SetPageIndex(page, false); }
  /// Told (now, max) at once and after every change. A dot bar sets it when it wakes.
  void SetTipsCallback(Action<int, int> callback);

  /// A pager rests only on whole pages, so the wheel is left to the list around it.
  bool OnWheel(Vec2) override { return false; }

 protected:
  std::vector<Ref<Node>> Pages() const;
  const GridLayout& Grid() const;
  float PageWidth() const;
  void NotifyTips() const { _tipsCallback(GetPageNow(), GetPageMax()); }
  /// Each page fades as it leaves the place `restX` in the view.
  void FadePagesByDistance(float restX);
  /// The pages that a release turns by its speed alone: 1, -1 or 0.
  static int FlickOf(const PointerEvent& event);
  /// 0 without pages.
  static int Wrap(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

 private:
  Action<int, int> _tipsCallback;
};

}  // namespace VL
