#pragma once

#include "app/PartsBase.h"
#include "engine/core/Math.h"

namespace VL {

class Image;

/// The stage of a battle: its background, the field that the figures stand on, and where area effects go.
class PartsQuestBattleCanvas : public PartsBase {
 public:
  /// Shows the background that the story has chosen, or else the step's, or else the quest's.
  void Init(int questID, int stepID);
  /// Draws the field nearer to a place on it for a moment, and back.
  Task ZoomOn(Vec2 place);

  Ref<Node> battleField;
  Ref<Node> effectPosLeft;
  Ref<Node> effectPosRight;

 private:
  void Bind(Binder& children) override;

  Ref<Image> _backGround;
};

}  // namespace VL
