/*
 * Runs the windows in which the player enters a turn: the skills, the items, and the party's row,
 * which serves both for picking members. Opening the skills closes the items, and opening the
 * items hides the skills. Picks stay in the windows until they are read from there, while _command
 * is told which action was chosen. InitSkillSlots builds the buttons for a member, and
 * OpenSkillSlots shows them again without rebuilding.
 */
#include "battle/command/PartsQuestItemSelectWindow.h"
#include "battle/command/QBCommand.h"
#include "battle/command/QBSkillDetail.h"
#include "battle/party/QuestBattleCharaSelect.h"
#include "battle/rules/QuestBattleModel.h"
#include "battle/screen/QuestBattleView.h"
#include "battle/stage/PartsAttackerCircle.h"
#include "engine/Ui.h"

namespace VL {
namespace {

constexpr float SLIDE_TIME = 0.2f;

void SlideTo(Node& window, float y) {
  // A raise may be followed at once by a lowering; without this, two motions would pull at the
  // same window.
  Tween::KillMotion(window);
  Tween::MoveY(window, y, SLIDE_TIME);
}

}  // namespace

void QuestBattleView::InitSkillSlots(const QuestCharacterParam& member) {
  const QuestPlayerParam& player = *member._player;
  // Copied into the callback, which runs long after this call, so it keeps the mode that the
  // buttons were built for.
  const bool isDynamis = player.IS_DYNAMIS;
  // A chain waits for the OK button; a single skill is used as soon as it has its targets.
  const Action<bool> switchSkillButton{this, [this, isDynamis](bool isActiveOK) {
                                         if (isDynamis) {
                                           _command->SelectSkill(isActiveOK);
                                         } else if (isActiveOK) {
                                           _command->SetSelectAction(QBCommand::SELECT_ACTION::DIRECT);
                                         }
                                       }};
  const auto addButton = [&](const QuestCharacterSkillParam& skill) {
    _skillDetail->CreateSkillButton(skill, isDynamis, CommandRules::CostRate(member),
                                    {this, &QuestBattleView::WaitSelectTarget}, switchSkillButton);
  };

  // The picks and buttons of the member before must go first, as the buttons below are added to
  // what is there.
  QuestCommandParamList.clear();
  _skillDetail->ClearArray();
  _skillDetail->OpenWindow(player.ST, player.ST_MAX, isDynamis);
  addButton(CommandRules::AttackOf(player));
  std::ranges::for_each(player.SKILL_PARAM_LIST, addButton);
  std::ranges::for_each(player.DYNAMIS_SKILL_PARAM_LIST, addButton);
  OpenSkillSlots();
}

void QuestBattleView::OpenSkillSlots() {
  // This also lowers the party, so the skill window slides back to its resting place.
  CloseItemWindow();
  _skillDetail->SetActive(true);
  _skillDetail->ResetTarget();
  // The targets have just been reset, so there is no pick left to confirm.
  _command->SelectSkill(false);
  _questBattleCharaSelect->SetAttackState(_model->GetActiveCharacter()->_player->IS_DYNAMIS);
}

// Skills and targets belong together by position, so there must be a target entry for each skill:
// the IDs {5, 9} become {targets[0], 5} and {targets[1], 9}. The list is rebuilt from nothing, so
// a second call does not double it.
void QuestBattleView::TakeSkillPicks() {
  const std::vector<int> skills = _skillDetail->GetSkillIdList();
  const std::vector<QuestCommandParam::Targets> targets = _skillDetail->GetTargetList();
  QuestCommandParamList.clear();
  for (std::size_t i = 0; i < skills.size(); ++i) QuestCommandParamList.push_back({targets[i], skills[i]});
}

// The skill window rests on top of the party's row, and changes places with it when that is raised.

void QuestBattleView::RaiseParty(float height, bool isSelectReset) {
  // Callers pass the height of the window that the party has to make room for: the skill window's
  // own, or the item window's.
  _questBattleCharaSelect->OpenVerticalMainWindow(height, isSelectReset);
  SlideTo(_skillDetail->GetNode(), -_questBattleCharaSelect->GetNode().Height());
}

void QuestBattleView::LowerParty() {
  _questBattleCharaSelect->CloseVerticalMainWindow();
  SlideTo(_skillDetail->GetNode(), 0);
}

// Either value hides the skills and raises the party; `isOpen` goes to the command and, negated,
// to the item window. CloseItemWindow is what puts things back.
void QuestBattleView::UpdateItemWindow(bool isOpen) {
  QuestBattleCharaSelect& party = *_questBattleCharaSelect;
  _command->SetItemActive(isOpen);
  _command->SelectSkill(false);
  party.ResetAttackState();
  _skillDetail->SetActive(false);
  party.ClosePopupStatus();
  party.ClearGrayOut();
  RaiseParty(_itemSelectWindow->GetWindowSizeDelta().y, true);
  party.SetGuestCharacterCollisionAll(true);
  _itemSelectWindow->OpenWindow(!isOpen, _model->_battleData._itemDic, {this, &QuestBattleView::OfferItemTargets});
}

void QuestBattleView::OfferItemTargets(bool isItemSelect) {
  QuestBattleCharaSelect& party = *_questBattleCharaSelect;
  // Clears the selection made for the item before, so that it cannot count as the answer for this
  // one.
  party.SetMainSelectcharacterAll(false, true);
  _command->SetBottom(QBCommand::BottomMode::SELECT_ACTIVE);
  party.SetSelectBlackCover(!isItemSelect);
  party.SetItemTarget(GetUseItemData(), &_model->_battleData);
  party.SelectInBattle({this, [this] {
                          // An empty selection is no answer, so the action is set once somebody is
                          // picked.
                          if (!GetSelectCharacterData().empty())
                            _command->SetSelectAction(QBCommand::SELECT_ACTION::USE_ITEM);
                        }});
}

// Also runs when no item window is open, since OpenSkillSlots and SetStrategy call it without
// asking.
void QuestBattleView::CloseItemWindow() {
  _command->SetItemActive(false);
  _questBattleCharaSelect->SetRemoveCharacterButton();
  _questBattleCharaSelect->ClosePopupStatus();
  _questBattleCharaSelect->ClearGrayOut();
  LowerParty();
  _itemSelectWindow->CloseWindow();
}

int QuestBattleView::GetUseItemData() { return _itemSelectWindow->UseItem(); }

std::vector<int> QuestBattleView::GetSelectCharacterData() const {
  return _questBattleCharaSelect->GetSelectMainCharacter();
}

// Redraws the targets from the values they hold in the model and changes none itself. Each ID must
// belong to a combatant of this battle, as the result of Find is used unchecked.
void QuestBattleView::UseItem(const QuestActionParam& actionParam) {
  UpdateCriticalChain(0);
  _attackerCircle->SetDisable();
  for (const QuestActionParam::Effects& effect : actionParam.EFFECTS) {
    for (const int id : effect.TARGET) {
      QuestCharacterParam& member = *_model->_battleData.Find(id);
      UpdateHP(member);
      UpdatePartyCharaST(member);
      UpdateNeutral(member);
    }
  }
  UpdateItemWindow(false);
}

}  // namespace VL
