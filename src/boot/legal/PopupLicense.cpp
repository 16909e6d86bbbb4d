/*
 * Shows a scrolling text with a close button; `Init` sets the window's title and size and returns
 * the text to its top before the popup is opened.
 */
#include "boot/legal/PopupLicense.h"

#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"

namespace VL {
namespace {

const RegisterComponent<PopupLicense> REGISTRATION("PopupLicense");

}  // namespace

void PopupLicense::Bind(Binder& children) {
  children(_textScroll, "textScroll");
  children.Get<Button>("closeButton").OnClick(this, [this] { CallClosePopup(); });
}

void PopupLicense::Init() {
  PopupBaseSpread::Init("LICENSE", WINDOW_TYPE::NORMAL);
  _textScroll->ScrollToTop();
}

}  // namespace VL
