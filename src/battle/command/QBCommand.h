#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace VL {

class EffectButton;
class Image;

/// The buttons along the foot of the battle screen: one face for the whole party's command, another for a member's
/// action. It only records the last tap, for the battle's phases to read.
class QBCommand : public Component {
 public:
  enum class BottomMode { NONE, COMMAND_ACTIVE, COMMAND_DISABLE, SELECT_ACTIVE, SELECT_DISABLE };
  enum class BattleCommand { NONE, BATTLE, STRATEGY, PARTY, RETIRE };
  enum class SELECT_ACTION { NONE, ITEM, CLOSE_ITEM, USE_ITEM, DIRECT, SKILL, GUARD, DYNAMIS, AUTO };

  /// Retiring is allowed only when `escape_setting` is 0. `setSkillWindow` hears whether the action that was just
  /// committed is made in dynamis.
  void InitWindow(int escape_setting, Action<bool> setSkillWindow, Action<> skillOpenAction, Action<> skillOKAction);
  void SetBottom(BottomMode bottomMode);

  // The party's command.
  BattleCommand GetCommand() const { return _command; }
  void ResetBattleCommand() { _command = BattleCommand::NONE; }
  void Auto() { _command = BattleCommand::BATTLE; }
  void CommandButtonEnable(bool isEnable);
  void SetPartyButtonOnlyEnable(bool isEnable);
  void SetEscapeEnable(bool enable);

  // A member's action.
  SELECT_ACTION GetSelectAction() const { return _selectAction; }
  void SetSelectAction(SELECT_ACTION selectAction) { _selectAction = selectAction; }
  void ResetSelectAction() { _selectAction = SELECT_ACTION::NONE; }
  void ResetSkillWindow(float dynamisRate);
  void SetDynamisMode(bool isDynamis);
  /// Offers the skill OK button in place of the skill button.
  void SelectSkill(bool isSelect);
  void SetDynamisModeButton(bool isSetShadow, bool isDynamisAvailable);
  /// While the item window is open, the item button closes it.
  void SetItemActive(bool isActive) { _isOpenItem = isActive; }

 private:
  /// The action face has one row of these for the normal form and one for dynamis.
  struct BottomButton {
    std::array<Ref<EffectButton>, 5> Buttons() const;

    Ref<Node> obj;
    Ref<EffectButton> itemButton;
    Ref<EffectButton> skillButton;
    Ref<EffectButton> skillOKButton;
    Ref<EffectButton> guardButton;
    Ref<EffectButton> dynamisButton;
    Ref<Image> dynamisButtonShadow;
    Ref<Image> dynamisButtonGauge;
  };

  void Bind(Binder& children) override;
  void BindRow(Binder& children, BottomButton& row, bool isDynamisRow);
  void ShowRow(bool isDynamis);
  void ButtonEnable(bool isEnable);
  void LeaveDynamisFooter();

  Ref<Image> _footerImage;
  Ref<Node> _commandBottom;
  Ref<EffectButton> _retireButton;
  Ref<EffectButton> _partyButton;
  Ref<EffectButton> _nextBattleButton;
  Ref<Node> _skillBottom;
  Ref<Node> _dynamisFooter;
  BottomButton _normalBottom;
  BottomButton _dynamisBottom;

  Action<bool> _setSkillWindow;
  Action<> _skillOpenAction;
  Action<> _skillOKAction;
  BattleCommand _command = BattleCommand::NONE;
  SELECT_ACTION _selectAction = SELECT_ACTION::NONE;
  bool _isPartyOnlyEnable = false;
  bool _isEscapeEnable = false;
  bool _isOpenItem = false;
  bool _isDynamisAvailable = false;
};

}  // namespace VL
