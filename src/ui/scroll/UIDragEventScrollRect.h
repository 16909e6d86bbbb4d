/*
 * Declares a scroll view that holds one callback without arguments for each of three drag phases;
 * the setters store them and the overridden hooks call them.
 */
#pragma once

#include "engine/input/ScrollView.h"

namespace VL {

/// `<scroll kind="UIDragEventScrollRect">`: tells its owner when a drag begins, moves and ends.
class UIDragEventScrollRect : public ScrollView {
 public:
  // Setting a callback replaces the earlier one, so a phase has a single listener.
  void SetOnBeginDragCallBack(Action<> onBeginDragEvent) { _onBeginDragEvent = std::move(onBeginDragEvent); }
  void SetOnDragCallBack(Action<> onDragEvent) { _onDragEvent = std::move(onDragEvent); }
  void SetOnEndDragCallBack(Action<> onEndDragEvent) { _onEndDragEvent = std::move(onEndDragEvent); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Action<> _onBeginDragEvent;
  Action<> _onDragEvent;
  Action<> _onEndDragEvent;
};

}  // namespace VL
