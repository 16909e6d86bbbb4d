#pragma once

#include "app/PartsBase.h"

namespace VL {

class Button;
class Image;
class Text;
struct StructQuestChapter;

/// An act on the chapter map.
class PartsAct : public PartsBase {
 public:
  enum class ActType { DISABLE, RELEASE, SELECT, LOCK, CLEAR };

  void Init(const StructQuestChapter& chapterData, Action<> onClick);
  void ChangeActImage(ActType actType);
  /// A rate above 100 shows as a crown.
  void SetAchievementRate(int achievementRate);
  void SetAchivementActive(bool isActive);
  int QuestID() const { return _questID; }

 private:
  void Bind(Binder& children) override;

  Ref<Image> _actImage;
  Ref<Button> _actButton;
  Ref<Text> _text;
  Ref<Node> _achievementTop;
  Ref<Text> _achievementRateText;
  Ref<Node> _achievementCrownIcon;
  int _questID = 0;
};

}  // namespace VL
