#pragma once

#include "app/PartsBase.h"
#include "home/achievement/AchievementLists.h"

namespace VL {

class EffectButton;
class Image;
class Text;
struct StructAchievement;

/// One achievement: how far the player has come, and what it brings.
class PartsAchievement : public PartsBase {
 public:
  void Init(const AchievementLists::Entry& achievementData, const StructAchievement& achievementDB,
            Action<> receiveAction);

 private:
  void Bind(Binder& children) override;
  void ShowRewards(int achievementID);

  Ref<Text> _messageText;
  Ref<Image> _progressBar;
  Ref<Text> _progressText;
  Ref<EffectButton> _receiveButton;
  Ref<Node> _receiveIcon;
  Ref<Node> _grayCover;
  Ref<Node> _rewards;
};

}  // namespace VL
