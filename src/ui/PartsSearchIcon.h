#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;

/// The magnifier that appears under a held finger, and runs an action if the finger stays. It serves for one search,
/// and destroys itself.
class PartsSearchIcon : public PartsBase {
 public:
  static Ref<PartsSearchIcon> Create(Node& parent, Vec2 createlocalPos = {});

  /// After 0.8 s the search cannot be stopped any more, and after 1.3 s the action runs.
  void CallStartSearch(Action<> SearchAction);
  void CallStopSearch();
  bool IsComplete() const { return _isComplete; }

  void Bind(Binder& children) override;
  void Awake() override;
  void Update() override;

 private:
  void HidePictures();
  void FadeCircles(float alpha, float duration, Action<> then = {});
  void Burst(Action<> SearchAction);
  void KillTweener();

  Ref<Image> _outSideCircle;
  Ref<Image> _inSideCircle;
  Ref<Image> _loupe;
  float _timer = 0;
  bool _isComplete = false;
};

}  // namespace VL
