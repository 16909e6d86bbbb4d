/*
 * Turns taps on the bottom buttons into two stored values, _command and _selectAction, which stay
 * until they are reset or overwritten. InitWindow must hand over the three callbacks before the
 * skill, OK or guard buttons are used. SetBottom picks the visible face and enables its buttons.
 * The flags for retiring, party-only mode and dynamis are remembered, so that enabling a face does
 * not light a button that they forbid.
 */
#include "battle/command/QBCommand.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<QBCommand> REGISTRATION("QBCommand");

constexpr char NORMAL_FOOTER[] = "Textures/common/viewer_footer";
constexpr char DYNAMIS_FOOTER[] = "Textures/ui/quest_battle/dynamis_footer_1";
constexpr char DYNAMIS_DISABLE_BUTTON[] = "Textures/ui/quest_battle/btn_hexagon_3";
constexpr char DYNAMIS_OK_BUTTON[] = "Textures/ui/quest_battle/btn_hexagon_4";
constexpr float FLASH_TIME = 0.5f;

void SetUsable(EffectButton& button, bool isUsable) {
  // A button already in the wanted state keeps its colours.
  if (button.IsInteractable() == isUsable) return;
  button.SetInteractable(isUsable);
  button.SetColorImageChildList(isUsable ? Color::WHITE : Color::GRAY);
}

void Flash(const Ref<Image>& shadow) {
  constexpr Color REST = ColorUtils::DynamisButtonShadowColor;
  // Adds 0.5 and stops at full: 0.3 becomes 0.8, and 0.7 becomes 1. The bright colour holds for
  // half a second, then fades back over another half.
  const auto brighten = [](float channel) { return std::min(channel + 0.5f, 1.0f); };
  shadow->SetColor({brighten(REST.r), brighten(REST.g), brighten(REST.b), 1});
  Tween::Tint(shadow, REST, FLASH_TIME).SetDelay(FLASH_TIME);
}

}  // namespace

// ButtonEnable goes through this list, so a button left out of it would not be greyed with the
// rest.
std::array<Ref<EffectButton>, 5> QBCommand::BottomButton::Buttons() const {
  return {itemButton, skillButton, skillOKButton, guardButton, dynamisButton};
}

void QBCommand::Bind(Binder& children) {
  children(_footerImage, "footerImage")(_commandBottom, "commandBottom")(_skillBottom, "skillBottom");
  children(_retireButton, "retireButton")(_partyButton, "partyButton")(_nextBattleButton, "nextBattleButton");
  children(_dynamisFooter, "dynamisFooter");
  _retireButton->OnClick(this, [this] { _command = BattleCommand::RETIRE; });
  _partyButton->OnClick(this, [this] { _command = BattleCommand::PARTY; });
  _nextBattleButton->OnClick(this, [this] { _command = BattleCommand::BATTLE; });
  BindRow(children, _normalBottom, false);
  BindRow(children, _dynamisBottom, true);
}

void QBCommand::BindRow(Binder& children, BottomButton& row, bool isDynamisRow) {
  const std::string id = isDynamisRow ? "dynamisBottom" : "normalBottom";
  children(row.obj, id)(row.itemButton, id + "/itemButton")(row.guardButton, id + "/guardButton");
  children(row.skillButton, id + "/skillButton")(row.skillOKButton, id + "/skillOKButton");
  children(row.dynamisButton, id + "/dynamisButton")(row.dynamisButtonShadow, id + "/dynamisButtonShadow");
  children(row.dynamisButtonGauge, id + "/dynamisButtonGauge");

  // Opening the window is no action yet; SKILL is recorded by the OK button.
  row.skillButton->OnClick(this, [this] { _skillOpenAction(); });
  row.skillOKButton->OnClick(this, [this] {
    LeaveDynamisFooter();
    _skillOKAction();
    // Set after the callback, so it stands whatever the callback did to the action.
    _selectAction = SELECT_ACTION::SKILL;
  });
  row.guardButton->OnClick(this, [this] {
    LeaveDynamisFooter();
    _selectAction = SELECT_ACTION::GUARD;
  });
  row.dynamisButton->OnClick(this, [this, isDynamisRow] {
    // The normal row's button leads to the dynamis row, and that row's button leads back. Both
    // record DYNAMIS.
    ShowRow(!isDynamisRow);
    _selectAction = SELECT_ACTION::DYNAMIS;
  });
  row.itemButton->OnClick(this,
                          [this] { _selectAction = _isOpenItem ? SELECT_ACTION::CLOSE_ITEM : SELECT_ACTION::ITEM; });
}

void QBCommand::InitWindow(int escape_setting, Action<bool> setSkillWindow, Action<> skillOpenAction,
                           Action<> skillOKAction) {
  _setSkillWindow = std::move(setSkillWindow);
  _skillOpenAction = std::move(skillOpenAction);
  _skillOKAction = std::move(skillOKAction);
  SetActive(true);
  ResetBattleCommand();
  _isPartyOnlyEnable = false;
  SetEscapeEnable(escape_setting == 0);
  ResetSkillWindow(0);
  SetDynamisMode(false);
  _commandBottom->SetActive(true);
  _skillBottom->SetActive(false);
  // Has to come after SetEscapeEnable, which can light the retire button. NONE greys both faces
  // without changing which one shows.
  SetBottom(BottomMode::NONE);
}

void QBCommand::SetBottom(BottomMode bottomMode) {
  using enum BottomMode;
  const bool isCommand = bottomMode == COMMAND_ACTIVE || bottomMode == COMMAND_DISABLE;
  const bool isSelect = bottomMode == SELECT_ACTIVE || bottomMode == SELECT_DISABLE;
  if (bottomMode != NONE) {
    _commandBottom->SetActive(isCommand);
    _skillBottom->SetActive(isSelect);
  }
  // NONE passes both tests and so disables both faces. A command mode leaves the action buttons as
  // they were, and a select mode leaves the command buttons.
  if (!isSelect) CommandButtonEnable(bottomMode == COMMAND_ACTIVE);
  if (!isCommand) ButtonEnable(bottomMode == SELECT_ACTIVE);
}

// The party's command

void QBCommand::CommandButtonEnable(bool isEnable) {
  // In party-only mode an enable keeps the battle and retire buttons grey. A disable ends that
  // mode, so the next enable lights them again, retiring only if it is allowed.
  if (_isPartyOnlyEnable && isEnable) return SetPartyButtonOnlyEnable(true);
  _isPartyOnlyEnable = false;
  SetUsable(*_partyButton, isEnable);
  SetUsable(*_nextBattleButton, isEnable);
  SetUsable(*_retireButton, isEnable && _isEscapeEnable);
}

void QBCommand::SetPartyButtonOnlyEnable(bool isEnable) {
  _isPartyOnlyEnable = isEnable;
  SetUsable(*_nextBattleButton, !isEnable);
  SetUsable(*_retireButton, !isEnable && _isEscapeEnable);
}

void QBCommand::SetEscapeEnable(bool enable) {
  _isEscapeEnable = enable;
  SetUsable(*_retireButton, enable);
}

// A member's action

void QBCommand::ButtonEnable(bool isEnable) {
  for (const BottomButton* row : {&_normalBottom, &_dynamisBottom}) {
    for (const Ref<EffectButton>& button : row->Buttons()) {
      // Opening the item window enables the face again, which must not offer a dynamis that is not ready.
      SetUsable(*button, isEnable && (button != _normalBottom.dynamisButton || _isDynamisAvailable));
    }
  }
}

void QBCommand::ResetSkillWindow(float dynamisRate) {
  for (const BottomButton* row : {&_normalBottom, &_dynamisBottom}) row->dynamisButtonShadow->SetActive(false);
  // A member without a dynamis has a rate that is no number.
  _normalBottom.dynamisButtonGauge->SetFillAmount(dynamisRate > 0 ? dynamisRate : 0);
}

void QBCommand::SetDynamisMode(bool isDynamis) {
  ShowRow(isDynamis);
  // The footer picture changes here and not in ShowRow, so a tap on the dynamis button swaps the
  // rows but keeps the picture.
  _footerImage->LoadSprite(isDynamis ? DYNAMIS_FOOTER : NORMAL_FOOTER);
}

void QBCommand::ShowRow(bool isDynamis) {
  _normalBottom.obj->SetActive(!isDynamis);
  _dynamisBottom.obj->SetActive(isDynamis);
  _dynamisFooter->SetActive(isDynamis);
}

void QBCommand::LeaveDynamisFooter() {
  // Must come before the next line, which clears the state that is reported.
  _setSkillWindow(_dynamisFooter->IsActive());
  _dynamisFooter->SetActive(false);
}

// Both rows change, so a swap between them finds the same button on offer.
void QBCommand::SelectSkill(bool isSelect) {
  for (const BottomButton* row : {&_normalBottom, &_dynamisBottom}) {
    row->skillButton->SetActive(!isSelect);
    row->skillOKButton->SetActive(isSelect);
  }
}

void QBCommand::SetDynamisModeButton(bool isSetShadow, bool isDynamisAvailable) {
  const Ref<Image>& shadow = _normalBottom.dynamisButtonShadow;
  _normalBottom.obj->SetActive(true);
  // Stands before the early return, so a call that sets no shadow still stops a running flash. A
  // new flash also has no older tint working against it.
  Tween::Kill(shadow);
  if (!isSetShadow) return;
  _isDynamisAvailable = isDynamisAvailable;
  _normalBottom.dynamisButton->MainTex()->LoadSprite(isDynamisAvailable ? DYNAMIS_OK_BUTTON : DYNAMIS_DISABLE_BUTTON);
  SetUsable(*_normalBottom.dynamisButton, isDynamisAvailable);
  shadow->SetActive(isDynamisAvailable);
  if (isDynamisAvailable) Flash(shadow);
}

}  // namespace VL
