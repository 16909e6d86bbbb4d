#pragma once

#include "engine/input/ScrollView.h"

namespace VL {

/// `<scroll kind="NestedScrollRect">`: hands a drag across its axis to the views around it, so that a list inside a
/// pager lets the pager turn.
class NestedScrollRect : public ScrollView {
 public:
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void PassUp(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) const;

  bool _routeToParent = false;
};

}  // namespace VL
