#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

/// An empty window.
class PopupTest : public PopupBaseSpread {
 public:
  static Ref<PopupTest> Create() { return Popup::Create<PopupTest>(); }
};

}  // namespace VL
