/*
 * Keeps two battle switches, the party command and the automatic strategy, in step with the saved
 * preferences, their buttons and the command input. A tap first changes the field; the stored
 * value and the look of the buttons are then derived from it. A newly chosen strategy also answers
 * the phase that is waiting for the player. SetAutoCommand then lets the model fill the command
 * list that is otherwise made from the player's picks.
 */
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "battle/command/QBCommand.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/screen/QuestBattleView.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/rig/Rig.h"
#include "engine/text/Text.h"
#include "platform/Device.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

constexpr const char* PARTY_COMMAND_KEY = "IsPartyCommandEnable";
constexpr const char* STRATEGY_KEY = "Strategy";

void Remember(const char* key, int value) {
  Preferences& preferences = Device::Inst().Prefs();
  preferences.SetInt(key, value);
  preferences.Save();
}

// A stored number that is neither Normal nor Special becomes Manual. SetStrategy depends on this,
// since it takes whatever is neither Manual nor Normal for Special.
BattleStrategy StoredStrategy() {
  const BattleStrategy stored{Device::Inst().Prefs().GetInt(STRATEGY_KEY)};
  return stored == BattleStrategy::Normal || stored == BattleStrategy::Special ? stored : BattleStrategy::Manual;
}

void ShowChosen(EffectButton& button, bool isChosen) {
  button.MainTex()->LoadSprite(isChosen ? "Textures/common/button/square_btn_3"
                                        : "Textures/common/button/square_btn_1");
  button.InitTextColor(isChosen ? Color::WHITE : Color::BLACK);
}

}  // namespace

void QuestBattleView::LoadSwitches() {
  IsPartyCommandEnable = Device::Inst().Prefs().GetInt(PARTY_COMMAND_KEY) != 0;
  UpdatePartyCommandEnable();
  Strategy = StoredStrategy();
  IsLockStrategy = false;
  // False, because the player has tapped nothing: the restored strategy is drawn, but no phase is
  // answered.
  SetStrategy(false);
}

void QuestBattleView::TogglePartyCommand() {
  IsPartyCommandEnable = !IsPartyCommandEnable;
  // Stored as 1 or 0; LoadSwitches takes anything but 0 as on.
  Remember(PARTY_COMMAND_KEY, IsPartyCommandEnable);
  UpdatePartyCommandEnable();
  // Switched off while the party command waits, the turn goes on as if "たたかう" had been tapped: otherwise the phase
  // that the player has just turned off would hold the turn until then.
  if (!IsPartyCommandEnable) _command->Auto();
}

void QuestBattleView::UpdatePartyCommandEnable() {
  const bool isOn = IsPartyCommandEnable;
  _partyCommandEnableButton->MainTex()->LoadSprite(
      fmt::format("{}btn_hexagon_{}", AssetPaths::PATH_UI_BATTLE, isOn ? 7 : 8));
  _partyEnableText->SetText(isOn ? "ON" : "OFF");
  for (const Ref<Text>& text : {_partyTitleText, _partyEnableText}) {
    text->SetColor(isOn ? ColorUtils::TextDarkBrownColor : Color::WHITE);
  }
}

void QuestBattleView::ToggleStrategy(BattleStrategy strategy) {
  if (IsLockStrategy) return;
  // A second tap on the same button switches back: with Special on, Special gives Manual, while
  // Normal gives Normal.
  Strategy = Strategy == strategy ? BattleStrategy::Manual : strategy;
  SetStrategy(true);
}

// Unlike a tap, this works under the lock as well. Manual is also saved, so the earlier strategy
// does not return with LoadSwitches.
void QuestBattleView::StopStrategy() {
  Strategy = BattleStrategy::Manual;
  SetStrategy(false);
}

void QuestBattleView::SetStrategy(bool isChange) {
  Remember(STRATEGY_KEY, ToInt(Strategy));
  ShowChosen(*_normalButton, Strategy == BattleStrategy::Normal);
  ShowChosen(*_specialButton, Strategy == BattleStrategy::Special);
  _skeltonAnim->SetActive(Strategy != BattleStrategy::Manual);
  if (Strategy == BattleStrategy::Manual) return;

  const Ref<EffectButton>& chosen = Strategy == BattleStrategy::Normal ? _normalButton : _specialButton;
  // One animation serves both buttons, so it is moved to the chosen one before it plays.
  _skeltonAnim->GetNode().SetLocalPosition(chosen->GetNode().LocalPosition());
  _skeltonAnim->SetData(AssetManager::LoadOtherEffect(AssetManager::SkeletonType::AutoBtnEffect));
  _skeltonAnim->Play("ANIME", true, 1);
  if (!isChange) return;

  // Whichever phase is waiting for the player takes this as its answer.
  _command->Auto();
  _command->SetSelectAction(QBCommand::SELECT_ACTION::AUTO);
  CloseItemWindow();
}

void QuestBattleView::SetAutoCommand() {
  QuestCharacterParam& member = *_model->GetActiveCharacter();
  QuestCommandParamList = _model->SpendAutoCommands(member, Strategy);
  // The display follows the spending, so that it shows the member as the model has left it.
  UpdatePartyCharaST(member);
  UpdateDynamisGauge(member);
  _command->SetDynamisMode(member._player->IS_DYNAMIS);
}

void QuestBattleView::AutoDynamisOn(QuestCharacterParam& member) {
  if (CardOf(member)) {
    SetDynamis(member, true);
    return;
  }
  // Without a card there is nothing to show the change on, but the flag is still set for the code
  // that reads it.
  member._player->IS_DYNAMIS = true;
  LogError("ActionCharactor not found");
}

}  // namespace VL
