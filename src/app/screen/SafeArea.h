#pragma once

#include "engine/scene/Component.h"

namespace VL {

/// Every screen's root carries the tallest shape that its layout is drawn for. Nothing reads it yet; it is where a
/// screen would learn how much taller than that the device is.
///
/// Attribute: `maxAspect`, height over width, by default that of 16:9.
class SafeArea : public Component {
 public:
  static constexpr float DEFAULT_MAX_ASPECT = 16.0f / 9.0f;

  float MaxAspect() const { return maxAspect; }
  /// How far the screen's height over its width exceeds `maxAspect`; below 0 on a wider screen, 0 without a size.
  float AspectDiff() const;

  void Configure(Attributes& attributes) override;

 private:
  float maxAspect = DEFAULT_MAX_ASPECT;
};

}  // namespace VL
