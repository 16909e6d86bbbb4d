#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace VL {

class Text;

/// The title with which a scene opens.
class ScenarioHeadline : public Component {
 public:
  /// A card that comes and goes while the scene plays.
  void SetTitle(const std::string& title, const std::string& subTitle);
  /// A title that the scene waits for: on the effect of that id, or else over the background of that id.
  void SetHeadlineEffect(int backGoundID, const std::string& title, const std::string& subTitle);
  bool IsHolding() const { return _animated.IsRunning(); }
  void Clear();

  void Bind(Binder& children) override;

 private:
  Task ShowCard();
  Task PlayEffect(int effectID, std::string title, std::string subTitle);
  Task PlayOverPicture(int backGoundID, std::string title, std::string subTitle);

  Ref<Node> _card;
  Ref<Text> _titleText, _subTitleText;
  /// Holds what an animated title makes; an effect stands on `_effectStage`, clear of the name plates.
  Ref<Node> _stage, _effectStage;
  TaskHandle _animated;
};

}  // namespace VL
