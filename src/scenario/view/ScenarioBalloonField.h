#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "master/Enums.h"
#include "ui/text/TipsInfo.h"

namespace VL {

class PartsBalloon;

/// Two balloons that take turns: the new line stands lowest, and the one before it dimmed above.
class ScenarioBalloonField : public Component {
 public:
  void Reset();
  void DimPrevious();
  void Say(SpeakerType speaker, BalloonType type, const std::string& text, const std::vector<TipsInfo>& tips,
           const Action<int>& onKeyword);
  /// True if a balloon is still moving, and so uses up the tap. If both are, it brings them to rest.
  bool AbsorbTap();
  /// The next line goes to the other balloon.
  void PassTurn() { _currentBalloon = 1 - _currentBalloon; }

  void Bind(Binder& children) override;

 private:
  static constexpr int MaxBalloon = 2;

  void PutFirst(int index);

  std::array<Ref<PartsBalloon>, MaxBalloon> _arPartsBalloon;
  int _currentBalloon = 0;
};

}  // namespace VL
