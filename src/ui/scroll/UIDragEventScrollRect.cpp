/*
 * Lets the base scroll view handle each drag hook first and then calls the matching callback, so
 * the owner's code runs after the view has dealt with the event.
 */
#include "ui/scroll/UIDragEventScrollRect.h"

#include "engine/markup/Registry.h"

namespace VL {
namespace {

const RegisterComponent<UIDragEventScrollRect> REGISTRATION("UIDragEventScrollRect");

}  // namespace

void UIDragEventScrollRect::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  _onBeginDragEvent();
}

void UIDragEventScrollRect::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  _onDragEvent();
}

void UIDragEventScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  _onEndDragEvent();
}

}  // namespace VL
