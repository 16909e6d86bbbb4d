#pragma once

#include <string>
#include <vector>

#include "app/PartsBase.h"
#include "master/Enums.h"
#include "scenario/view/Typewriter.h"
#include "ui/text/TipsInfo.h"

namespace VL {

class Image;
class PartsBalloonTips;
class Text;

/// A speech balloon, which types out its line.
class PartsBalloon : public PartsBase {
 public:
  /// How far apart the balloons of the field stand.
  static constexpr float PITCH = 196;

  void SetBalloon(SpeakerType speaker, BalloonType balloonType, std::string msg);
  /// Marks the keywords and places the readings. `callback` gets the id of a keyword that is tapped.
  void SetTips(const std::vector<TipsInfo>& tips, const Action<int>& callback);
  /// The main balloon pops up; the other is dimmed and slides up into its place.
  void SetMainColor(bool isMain);
  bool IsPlay() const { return _coAnim.IsRunning(); }
  void EndAnim();

  void Bind(Binder& children) override;
  void Update() override;

 private:
  void SetTails(SpeakerType speaker, BalloonType balloonType);
  void RevealTips();
  Task Animate(bool isMain);

  Ref<Node> _balloonRect;
  Ref<Image> _balloonImage, _balloonLeft, _balloonRight;
  Ref<Text> _balloonText;
  std::vector<Ref<PartsBalloonTips>> _arTips;
  /// The tips placed for this line that wait for their word to be typed, with where the word starts.
  std::vector<std::pair<Ref<PartsBalloonTips>, int>> _hiddenTips;
  Typewriter _typewriter;
  TaskHandle _coAnim;
};

}  // namespace VL
