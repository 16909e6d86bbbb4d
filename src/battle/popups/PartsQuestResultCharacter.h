#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class QuestCharacterParam;
class Text;

/// A result card that shows the HP and ST that a member has left, and its experience running through its level-ups.
class PartsQuestResultCharacter : public PartsBase {
 public:
  /// The experience that it shows is a fixed sample: a combatant does not know what it has gained.
  void SetCharacterData(const QuestCharacterParam& characterParam, bool isGuest);
  /// `nextExp` is counted in whole gauges.
  void LevelUpEffect(float nextExp, int nowLevel);

 private:
  void Bind(Binder& children) override;
  void ShowLevel(int level);
  Task FillGauges(float nextExp, int nowLevel);

  Ref<Image> _charaIcon;
  Ref<Node> _guestIcon;
  Ref<Image> _hpGauge;
  Ref<Image> _stGauge;
  Ref<Image> _expGauge;
  Ref<Text> _expText;
  Ref<Text> _levelText;
  Ref<Node> _levelUp;
};

}  // namespace VL
