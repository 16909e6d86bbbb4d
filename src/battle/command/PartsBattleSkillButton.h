#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/PartsBase.h"
#include "base/OrderedMap.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A chosen target, as a skill button shows it.
struct TargetInfo {
  QuestCharacterParam::Side side;
  std::string iconPath;
};

/// One skill in the skill window. The window decides when it is chosen or out of reach.
class PartsBattleSkillButton : public PartsBase {
 public:
  /// `touchCount` is how often it may be chosen, and `stRate` scales its cost.
  void Init(int touchCount, int skillID, int skillLv, float stRate, Action<> onClick, Action<> onHold, Action<> onExit);

  /// Adds a choice, or shows other targets for one that it has.
  void SetSelectNo(bool isDynamisMode, int selectNo, const std::vector<TargetInfo>& targets);
  void RemoveSelectNo();
  bool IsSelect() const { return !_badges.empty(); }
  /// Whether it may be chosen once more.
  bool IsSelectOk() const { return std::ssize(_badges) < _touchCount; }

  void SetMaskEnable(bool isShown);
  /// Darkens and disables the button. A chosen one stays as it is, and gives false.
  bool SetNoSelectEnable(bool isDisabled);

  /// The cost that is charged, and the one before the rate.
  int _skillSt = 0;
  int _orgSkillSt = 0;
  bool IsDynamisSkill = false;

 private:
  void Bind(Binder& children) override;
  /// Narrows the name to what the marks of the picks leave of its line, so that it never runs under them.
  void FitName();

  Ref<EffectButton> _buttonObj;
  Ref<Image> _selectButtonBase;
  Ref<Image> _skillTypeBase;
  Ref<Image> _skillTypeIcon;
  Ref<Text> _skillNameText;
  float _nameWidth = 0;
  Ref<Text> _skillStText;
  std::array<Ref<Node>, 3> _skillIcon;
  Ref<Node> _selectNoIcon;
  Ref<Node> _selectSkillEnemyBase;
  Ref<Node> _selectSkillPlayerBase;

  int _touchCount = 1;
  /// By choice number.
  OrderedMap<int, Ref<Node>> _badges;
};

}  // namespace VL
