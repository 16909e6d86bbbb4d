#pragma once

#include "engine/input/ScrollView.h"

namespace VL {

/// `<scroll kind="ScrollRectLimit">`: tells its owner when a drag has pulled the list well past an end, and never
/// glides. Its content is docked to the bottom, as a message board's is.
class ScrollRectLimit : public ScrollView {
 public:
  static constexpr float LoadRange = 50;

  /// `overMax` for a pull past the top, `overMin` for one past the bottom.
  void SetCallback(Action<> overMax, Action<> overMin);

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Action<> _overMax;
  Action<> _overMin;
  Vec2 _anchorPos;
};

}  // namespace VL
