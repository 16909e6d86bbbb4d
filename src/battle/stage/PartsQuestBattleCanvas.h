#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;

/// The stage of a battle: its background, the field that the figures stand on, and where area effects go.
class PartsQuestBattleCanvas : public PartsBase {
 public:
  /// Shows the background that the story has chosen, or else the step's, or else the quest's.
  void Init(int questID, int stepID);

  Ref<Node> battleField;
  Ref<Node> effectPosLeft;
  Ref<Node> effectPosRight;

 private:
  void Bind(Binder& children) override;

  Ref<Image> _backGround;
};

}  // namespace VL
