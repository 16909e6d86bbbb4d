#pragma once

#include "app/PartsBase.h"
#include "engine/core/Math.h"

namespace VL {

class EffectButton;
class Image;

/// The pin of one step on the step map: what waits there, a base to stand on, and a mark while it can be entered.
class PartsStep : public PartsBase {
 public:
  /// `x` and `y` are the step's cell and `questType` its `EQuestType`. The action runs only while the mark is shown.
  void Init(int x, int y, int questType, bool is_first, bool isClearRoute, bool isGoal, bool isSave,
            Action<> iconClickMoveAction);
  /// A step that has never been cleared shows a veiled picture.
  void SetIcon(int eQuestType, bool is_first, bool isClearRoute);
  void UpdateMarkIcon(bool isNext);
  Vec2 GetStepBasePosition() const;

  /// A save point that has been reached before.
  bool IS_SAVE = false;

 private:
  void Bind(Binder& children) override;
  void Awake() override;

  Ref<Image> _stepIcon;
  Ref<EffectButton> _button;
  Ref<Node> _stepBase;
  Ref<Node> _MarkIcon;
  Ref<Node> _arrow;
};

}  // namespace VL
