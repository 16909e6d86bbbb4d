/*
 * Runs the player's side of a battle turn as coroutines on the view. TurnReset clears what the
 * last turn left and waits for the banner, TeamCommand waits for a choice for the whole party, and
 * MemberCommand waits for what the active member does. The waits for a choice poll the command bar
 * until its value is no longer NONE, so an old value has to be cleared before the wait begins.
 * Results leave through the callbacks passed in, and some choices end the task without calling
 * one. The IS_DYNAMIS and IS_GUARD flags set here also steer the poses that UpdateNeutral picks.
 */
#include "app/PopupLoading.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "battle/command/QBCommand.h"
#include "battle/command/QBSkillDetail.h"
#include "battle/hud/PartsTurnEffect.h"
#include "battle/hud/QuestBoostTurnParam.h"
#include "battle/party/QuestBattleCharaSelect.h"
#include "battle/popups/PopupQuestEscape.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/screen/QuestBattleView.h"
#include "battle/stage/PartsAttackerCircle.h"
#include "engine/Ui.h"
#include "player/UserDataManager.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

using BattleCommand = QBCommand::BattleCommand;
using BottomMode = QBCommand::BottomMode;
using SELECT_ACTION = QBCommand::SELECT_ACTION;

constexpr int DYNAMIS_VOICE = 2026;
constexpr int DYNAMIS_EFFECT = 1001;

// Clears the old command first, as otherwise the choice that led here would end the new wait at
// once.
Until NextCommand(const Ref<QBCommand>& bar) {
  bar->ResetBattleCommand();
  return Until([bar] { return bar->GetCommand() != BattleCommand::NONE; });
}

// Unlike NextCommand it clears nothing, because ResetMemberInput may already have put DYNAMIS
// there for this wait to find.
Until AnyAction(const Ref<QBCommand>& bar) {
  return Until([bar] { return bar->GetSelectAction() != SELECT_ACTION::NONE; });
}

}  // namespace

Task QuestBattleView::TurnReset(int turn) {
  UpdatePartyDetail();
  UpdateCriticalChain(0);
  _attackerCircle->SetDisable();
  CloseItemWindow();
  _questBattleCharaSelect->ResetAttackState();
  _skillDetail->SetActive(false);
  _command->SetDynamisMode(false);
  _command->SetBottom(BottomMode::COMMAND_DISABLE);

  _questBoostTurn->Init(_model->_battleData._boostTurnData);
  const Ref<PartsTurnEffect> banner = PartsTurnEffect::CreateTurnEffect();
  banner->CallTurnChange(turn, {this, &QuestBattleView::TurnDial}, {banner, &PartsTurnEffect::DestroyNode});
  // The banner is given its own DestroyNode as the closing callback, and the reference tests empty
  // once the node is gone. The command buttons stay disabled until then.
  co_await Until([banner] { return !banner; });
  _command->SetBottom(BottomMode::COMMAND_ACTIVE);
}

void QuestBattleView::TurnDial() {
  const QuestBattleData& battle = _model->_battleData;
  _questBoostTurn->SetTurn(std::to_string(battle._turnCount));
  _questBoostTurn->Rotation(battle._boostTurnData[QuestBattleData::THIS_TURN]);
}

// The end of this task doesn't mean that the battle has begun: RETIRE only opens a popup and
// returns, and a party change may end without battleCB.
Task QuestBattleView::TeamCommand(Action<> battleCB) {
  _command->SetBottom(BottomMode::COMMAND_ACTIVE);
  co_await NextCommand(_command);
  switch (_command->GetCommand()) {
    case BattleCommand::BATTLE: battleCB(); break;
    case BattleCommand::PARTY: co_await ChangeParty(battleCB); break;
    case BattleCommand::RETIRE: OfferEscape(); break;
    default: break;
  }
}

Task QuestBattleView::ChangeParty(Action<> battleCB) {
  QuestBattleCharaSelect& party = *_questBattleCharaSelect;
  // A copy from before the change, compared with the roster afterwards and used by
  // ChangeSkeletonModel to tell who stood in which slot.
  const Roster before = _model->GetMemberCharacter();
  party.OpenVerticalSubWindow();
  _command->SetPartyButtonOnlyEnable(true);
  _command->SetDynamisMode(false);
  party.SetPartyChangeCharacterButton();

  // Switching automatic play on ends the change too, and starts the turn.
  co_await NextCommand(_command);
  party.SetMainSelectcharacterAll(false, true);
  party.SetSubSelectcharacterAll(false, true);
  party.SetRemoveCharacterButton();
  party.ClearGrayOut();
  _command->SetPartyButtonOnlyEnable(false);
  party.ClosePopupStatus();
  party.CloseVerticalSubWindow();
  if (_model->GetMemberCharacter() != before) {
    _model->AddSetMemberLog();
    ChangeSkeletonModel(before);
  }
  // Comes last, so that the turn starts with the party window closed and the new figures already
  // created.
  if (_command->GetCommand() == BattleCommand::BATTLE) battleCB();
}

void QuestBattleView::OfferEscape() {
  const Ref<PopupQuestEscape> popup = PopupQuestEscape::Create();
  // The progress is copied when the popup is set up, so SettleEscape gets the state of that moment
  // even if the user data changes while the popup is open.
  popup->Init(*_model, {this, [this, before = *UserDataManager::Inst()._user_quest_progress] {
                          QuestBattleModel::SettleEscape(before);
                          LeaveStage();
                        }});
  popup->CallOpenPopup();
}

// Fades the members and their dynamis figures and changes the view after the same length of time,
// when the fade has run its course. The manual loading mode stays on from the start of the fade
// until just before ChangeView.
void QuestBattleView::LeaveStage() {
  PopupLoading::Inst().SetIsManual(true);
  for (const Figures* figures : {&_htPartsParty, &_htPartsDynamis}) {
    for (const auto& [id, figure] : *figures) figure->SetFadeEntry(false, {}, FIGURE_FADE_TIME);
  }
  Tween::DelayedCall(FIGURE_FADE_TIME, {this, [] {
                                          AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_RETIRE);
                                          PopupLoading::Inst().SetIsManual(false);
                                          MVPManager::Inst().ChangeView(TransitionType::FadeMask,
                                                                        EUINames::UIQuestStep);
                                        }});
}

// Handles one choice of the active member. isReset is false when the method calls itself after
// ITEM, so that opening the item window doesn't rebuild the skill slots or restart dynamis.
// ResetSelectAction must come before ResetMemberInput, which may preselect DYNAMIS; in the other
// order that choice would be wiped out.
Task QuestBattleView::MemberCommand(Action<> commandCB, Action<> itemCB, Action<int> dynamisCB, bool isReset) {
  const CombatantPtr member = _model->GetActiveCharacter();
  QuestPlayerParam& player = *member->_player;
  _command->ResetSelectAction();
  _command->ResetSkillWindow(CommandRules::DynamisRate(player));
  _questBattleCharaSelect->SetRemoveCharacterButton();
  if (isReset) ResetMemberInput(*member);

  co_await AnyAction(_command);
  switch (_command->GetSelectAction()) {
    case SELECT_ACTION::ITEM:
      _command->SetBottom(BottomMode::SELECT_ACTIVE);
      UpdateItemWindow(true);
      co_await MemberCommand(commandCB, itemCB, dynamisCB, false);
      break;
    // Closing the window ends the task with none of the three callbacks called.
    case SELECT_ACTION::CLOSE_ITEM: UpdateItemWindow(false); break;
    case SELECT_ACTION::USE_ITEM:
      _command->SetBottom(BottomMode::SELECT_DISABLE);
      itemCB();
      break;
    // DIRECT differs from SKILL only in this call and then shares its spending and its callback.
    case SELECT_ACTION::DIRECT: TakeSkillPicks(); [[fallthrough]];
    case SELECT_ACTION::SKILL:
      Spend(*member, _skillDetail->UseTotalST, _skillDetail->OrgTotalST);
      commandCB();
      break;
    case SELECT_ACTION::GUARD:
      _questBattleCharaSelect->ResetAttackState();
      // Guarding replaces the whole command list with a single default entry and costs no ST.
      QuestCommandParamList = {QuestCommandParam()};
      Spend(*member, 0, 0);
      commandCB();
      break;
    case SELECT_ACTION::DYNAMIS:
      // This is a toggle, and player refers to the data that SetDynamis changes, so the next line
      // sees the new state. If IS_DYNAMIS was false, it becomes true and dynamisCB gets
      // CHARACTER_ID; if it was true, it becomes false and dynamisCB gets 0.
      SetDynamis(*member, !player.IS_DYNAMIS);
      dynamisCB(player.IS_DYNAMIS ? player.CHARACTER_ID : 0);
      break;
    default: break;
  }
}

// Prepares a fresh input for the member. The last step clears IS_DYNAMIS before it preselects
// DYNAMIS, because MemberCommand flips the flag: left true, it would be switched off instead of
// on.
void QuestBattleView::ResetMemberInput(QuestCharacterParam& member) {
  QuestPlayerParam& player = *member._player;
  _attackerCircle->SetEnable();
  _attackerCircle->GetNode().SetLocalPosition(PositionOf(member));
  _questBattleCharaSelect->CloseVerticalSubWindow();
  SetActionWindow(member);
  InitSkillSlots(member);
  // Must follow SetActionWindow, which sets the bar's dynamis mode to false.
  _command->SetDynamisMode(player.IS_DYNAMIS);
  // A guard lasts until the member's own next input. The flag has to fall before UpdateNeutral,
  // which would otherwise choose the guard pose again.
  player.IS_GUARD = false;
  UpdateNeutral(member);

  // A member in dynamis calls it up afresh at each of its turns.
  if (std::exchange(player.IS_DYNAMIS, false)) _command->SetSelectAction(SELECT_ACTION::DYNAMIS);
}

void QuestBattleView::SetActionWindow(const QuestCharacterParam& member) {
  const QuestPlayerParam& player = *member._player;
  const Ref<PartsQuestCharacter> card = CardOf(member);
  if (card) {
    card->SetDynamisMode(player.IS_DYNAMIS);
  } else {
    LogError("ActionCharactor not found");
  }
  _command->SetBottom(BottomMode::SELECT_ACTIVE);
  _command->SetDynamisMode(false);
  _command->SetDynamisModeButton(static_cast<bool>(card), player.IsDynamisAvailable());
}

// The gauges are drawn after SpendCommands because they take their values from the member it works
// on.
void QuestBattleView::Spend(QuestCharacterParam& member, int totalST, int orgTotalST) {
  CloseItemWindow();
  _model->SpendCommands(member, {QuestCommandParamList, totalST, orgTotalST});
  UpdatePartyCharaST(member);
  UpdateDynamisGauge(member);
}

// The flag is set and the dynamis figure shown before UpdateNeutral, since PoseMember needs both
// to pose the second figure. Switching off only fades that figure; it stays in the map, and
// ShowDynamisModel uses it again.
void QuestBattleView::SetDynamis(QuestCharacterParam& member, bool isOn) {
  member._player->IS_DYNAMIS = isOn;
  CardOf(member)->SetDynamisMode(isOn);
  if (isOn) {
    AssetManager::Inst().LoadPlayVoice(member.MODEL_ID, DYNAMIS_VOICE);
    AssetManager::Inst().LoadPlaySE(AssetPaths::SE_BATTLE_DYNAMIS_ON);
    GetCharacterModel(member.ID)->SetEffect(DYNAMIS_EFFECT, true);
    ShowDynamisModel(member);
  } else if (const Ref<PartsCharacter> dynamis = GetDynamisModel(member.ID)) {
    dynamis->SetFadeEntry(false, {}, FIGURE_FADE_TIME);
  }
  UpdateNeutral(member);
  InitSkillSlots(member);
  _command->SetDynamisMode(isOn);
}

void QuestBattleView::ActionInit() {
  _skillDetail->SetActive(false);
  _command->SetBottom(BottomMode::SELECT_DISABLE);
  _attackerCircle->SetDisable();
}

// The cover and the text stay up until a character is picked, and go before selectCharaAction
// runs, so that its next step doesn't find them on the screen.
void QuestBattleView::CallSelectChainCharacter(const std::vector<int>& activePartyIDList, Action<> selectCharaAction) {
  QuestBattleCharaSelect& party = *_questBattleCharaSelect;
  party.ResetAttackState();
  _command->SetBottom(BottomMode::SELECT_DISABLE);
  party.SetMainSelectcharacterAll(false, true);
  party.SetSelectCover(true);
  party.SetSelectCharaTextBase(true);
  party.SelectChainCharacter(activePartyIDList, {this, [this, selectCharaAction] {
                                                   _questBattleCharaSelect->SetSelectCover(false);
                                                   _questBattleCharaSelect->SetSelectCharaTextBase(false);
                                                   selectCharaAction();
                                                 }});
}

}  // namespace VL
