#pragma once

#include "scenario/effects/EffectBase.h"

namespace VL {

class Image;

/// The base of the effects that lay a colour over the scene, on their child "Filter".
class EffectOverlay : public EffectBase {
 public:
  void Bind(Binder& children) override;
  void Stop() override;

 protected:
  using EffectBase::EffectBase;

  void Show(std::string_view color, float alpha);
  /// Steadily, over a second.
  Task FadeTo(float alpha);
  /// Quickly up to full and down again.
  Task Pulse();

  Ref<Image> _filter;
};

}  // namespace VL
