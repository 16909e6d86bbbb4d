#pragma once

#include "app/PartsBase.h"

namespace VL {

/// The banner that sweeps over the ability board when an opening was lucky.
class PartsAbilityLucky : public PartsBase {
 public:
  /// Stops it and puts it out of sight.
  void LuckyInit();
  void LuckyEffect();

 private:
  void Bind(Binder& children) override;
  Task Play();
  void SweepOut();

  Ref<Node> _base;
  Ref<Node> _topLine;
  Ref<Node> _bottomLine;
  Ref<Node> _circle;
  Ref<Node> _circleOutline;
  Ref<Node> _word;
  TaskHandle _coLuckyEffect;
};

}  // namespace VL
