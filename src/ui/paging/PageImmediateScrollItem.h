#pragma once

#include "engine/scene/Component.h"

namespace VL {

/// A page of a `PageImmediateScrollRect`, which adds one to each page that has none.
class PageImmediateScrollItem : public Component {
 public:
  /// Told (alpha, duration) of every change.
  Action<float, float> fadeAction;

  void SetAlpha(float alpha);
  /// `completeCallback` also runs when a later fade cuts this one short.
  void SetFade(float alpha, float duration, Action<> completeCallback = {});
};

}  // namespace VL
