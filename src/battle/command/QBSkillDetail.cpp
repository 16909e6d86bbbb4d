/*
 * Runs the choice of skills and targets. A tap starts the slot's waitSelect task, whose reports
 * fill _picks; the costs, badges and masks are then brought into line. Outside dynamis there is
 * one pick, charged at the tap; in dynamis a chain grows, and a link is charged once its targets
 * are complete. OpenWindow stores the ST that the costs are measured against. GetSkillIdList and
 * GetTargetList both follow the order of _picks, so their entries match by index.
 */
#include "battle/command/QBSkillDetail.h"

#include <algorithm>
#include <utility>

#include "battle/command/HoldDescription.h"
#include "battle/command/PartsBattleSkillButton.h"
#include "battle/command/SkillSTParam.h"
#include "battle/rules/SkillEffect.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "master/DBManager.h"
#include "master/formulas/BattleFormulas.h"
#include "player/RequiredRow.h"

namespace VL {
namespace {

const RegisterComponent<QBSkillDetail> REGISTRATION("QBSkillDetail");

/// As many buttons as the window shows without scrolling.
constexpr size_t VISIBLE_BUTTONS = 4;

}  // namespace

void QBSkillDetail::Bind(Binder& children) {
  children(_dynamisSkillInfo, "dynamisSkillInfo")(_skillStParam, "skillStParam");
  children(_buttonScroll, "buttonScroll")(_skillDesc, "skillDesc");
}

void QBSkillDetail::ClearArray() {
  // Goes first, while _slots still points at living buttons: it stops the running selection and
  // takes the badges off them.
  ResetTarget();
  _slots.clear();
  _buttonScroll->Content().DestroyChildren();
}

void QBSkillDetail::OpenWindow(int nowST, int maxST, bool isDynamisMode) {
  _isDynamisMode = isDynamisMode;
  _nowST = nowST;
  _maxST = maxST;
  SetActive(true);
  _dynamisSkillInfo->SetActive(isDynamisMode);
  _isDescribing = false;
  _skillDesc->Hide();
  _buttonScroll->ScrollToTop();
  // Needs the ST values and the mode stored above, as it redraws the ST display and decides which
  // buttons are barred.
  ResetTarget();
}

void QBSkillDetail::CreateSkillButton(const QuestCharacterSkillParam& charaSkillParam, bool isDynamisMode,
                                      float st_rate, WaitSelect waitSelect, Action<bool> switchSkillButton) {
  const int skillID = charaSkillParam.ID;
  const Slot slot{
      .button = Instantiate<PartsBattleSkillButton>("PartsBattleSkillButton", _buttonScroll->Content()),
      .skill = &RequiredRow(DBManager::Inst().GetSkillQuest_skillID(skillID), "m_skill_quest", skillID),
      .waitSelect = std::move(waitSelect),
      .switchSkillButton = std::move(switchSkillButton),
  };
  // Holds its own copy of the slot, so it does not depend on where _slots keeps its elements as it
  // grows.
  const auto tap = [this, slot, isDynamisMode] {
    _isDynamisMode = isDynamisMode;
    isDynamisMode ? TapDynamis(slot) : TapNormal(slot);
  };
  const auto hold = [this, skill = slot.skill] {
    // Further hold calls before an exit do nothing; another Show would start the fade over from
    // alpha 0.
    if (!std::exchange(_isDescribing, true)) _skillDesc->Show(skill->description);
  };
  const auto exit = [this] {
    _isDescribing = false;
    _skillDesc->FadeOut();
  };
  // A normal attack can fill a whole chain, while another skill can be picked once.
  slot.button->Init(ExStructSkillQuest::IsNormalAttack(*slot.skill) ? SelectSkillMax : 1, skillID,
                    charaSkillParam.SKILL_LV, st_rate, {this, tap}, {this, hold}, {this, exit});
  _slots.push_back(slot);
  // Four buttons stay fixed; the fifth turns scrolling on.
  _buttonScroll->SetCanScroll(Axis::Y, _slots.size() > VISIBLE_BUTTONS);
}

void QBSkillDetail::ResetTarget() {
  // Stopped before the picks are cleared, so that a late report cannot put one back.
  StopSelection();
  _picks.clear();
  for (const Slot& slot : _slots) slot.button->RemoveSelectNo();
  UseTotalST = OrgTotalST = 0;
  _skillStParam->ClearData();
  _skillStParam->SetNowData(_nowST, _maxST);
  SetActiveSkill();
}

std::vector<int> QBSkillDetail::GetSkillIdList() const {
  std::vector<int> ids;
  for (const SelectSkillData& pick : _picks) ids.push_back(pick.skillID);
  return ids;
}

std::vector<QBSkillDetail::Targets> QBSkillDetail::GetTargetList() const {
  std::vector<Targets> targets;
  for (const SelectSkillData& pick : _picks) targets.push_back(pick.target);
  return targets;
}

// Taps

// One skill to an action: a tap on the pick drops it, and a tap on another skill moves it there.
void QBSkillDetail::TapNormal(const Slot& slot) {
  if (slot.button->IsSelect()) return Cancel(slot);
  ResetTarget();
  // Marks the button before any target is known. The pick enters _picks with the first report.
  slot.button->SetSelectNo(false, 1, {});
  slot.switchSkillButton(false);
  Charge(*slot.button, 1);
  StartSelection(slot, true, {this, [this, slot](const Targets& targets, bool isComplete) {
                                // Replaces the whole list, so repeated reports still leave one
                                // pick. An incomplete one is stored too, but the callback below is
                                // told so.
                                _picks = {{slot.skill->id, targets}};
                                slot.button->SetSelectNo(false, 1, GetTargetInfoList(*slot.skill, targets));
                                slot.switchSkillButton(isComplete);
                              }});
  SetActiveSkill();
}

// A chain grows with each tap. Once it can grow no more, the next tap clears it.
void QBSkillDetail::TapDynamis(const Slot& slot) {
  const bool isAnyAffordable = std::ranges::any_of(_slots, [this](const Slot& s) { return CanPayFor(*s.button); });
  // With 30 ST, 20 used and skills costing 10 and 15, a tap on the dearer one is ignored below, as
  // the chain can still grow. Once the cheaper one is picked, nothing is affordable and the next
  // tap clears the chain.
  if (std::ssize(_picks) >= SelectSkillMax || !isAnyAffordable) return Cancel(slot);
  if (!slot.button->IsSelectOk() || !CanPayFor(*slot.button)) return;

  // Fixed at the tap, so every report of this selection refers to the same link.
  const int no = static_cast<int>(_picks.size()) + 1;
  StartSelection(slot, true, {this, [this, slot, no](const Targets& targets, bool isComplete) {
                                if (isComplete) RecordChainPick(slot, no, targets);
                                SetActiveSkill();
                              }});
  slot.switchSkillButton(!_picks.empty());
}

void QBSkillDetail::RecordChainPick(const Slot& slot, int no, const Targets& targets) {
  // With one pick made, no is 2: the first complete report finds 2 > 1, adds the link and charges
  // it. A second report finds 2 > 2 false and only replaces the targets, so the cost is not taken
  // twice.
  if (no > std::ssize(_picks)) {
    _picks.push_back({slot.skill->id, {}});
    Charge(*slot.button, no);
  }
  _picks[no - 1].target = targets;
  slot.button->SetSelectNo(true, no, GetTargetInfoList(*slot.skill, targets));
  slot.switchSkillButton(true);
}

void QBSkillDetail::Charge(const PartsBattleSkillButton& button, int no) {
  UseTotalST += button._skillSt;
  OrgTotalST += button._orgSkillSt;
  _skillStParam->SetNextLineData(button._skillSt, no);
  _skillStParam->UpdateST(UseTotalST, _nowST, _maxST);
}

void QBSkillDetail::Cancel(const Slot& slot) {
  // Drops the whole chain, whichever of its buttons was tapped.
  ResetTarget();
  StartSelection(slot, false, {});
  slot.switchSkillButton(false);
}

void QBSkillDetail::StartSelection(const Slot& slot, bool isSelect, Action<const Targets&, bool> report) {
  StopSelection();
  // Captures the number that StopSelection has just raised. If this selection is 4 and another tap
  // makes the counter 5, a late report from 4 no longer matches and is dropped.
  const auto reportIfCurrent = [this, report, selection = _selection](const Targets& targets, bool isComplete) {
    if (selection == _selection) report(targets, isComplete);
  };
  _waitSelect = StartTask(slot.waitSelect(slot.skill, isSelect, {this, reportIfCurrent}));
}

void QBSkillDetail::StopSelection() {
  _waitSelect.Stop();
  ++_selection;
}

// What the buttons show

bool QBSkillDetail::CanPayFor(const PartsBattleSkillButton& button) const {
  // A cost equal to what is left still passes: 50 ST with 30 used pays for 20.
  return _nowST - UseTotalST >= button._skillSt;
}

void QBSkillDetail::SetActiveSkill() {
  const bool isChainFull = std::ssize(_picks) >= SelectSkillMax;
  for (const Slot& slot : _slots) {
    PartsBattleSkillButton& button = *slot.button;
    const bool isBarred = isChainFull || !CanPayFor(button) || (button.IsDynamisSkill && !_isDynamisMode);
    // The call comes first in the condition because it must also run for a button that is not
    // barred, to enable it again. A chosen button refuses it and gets only the selection mask, so
    // it stays tappable and the picks can still be cancelled.
    if (!button.SetNoSelectEnable(isBarred) && isBarred) button.SetMaskEnable(true);
  }
}

std::vector<TargetInfo> QBSkillDetail::GetTargetInfoList(const StructSkillQuest& skill, const Targets& targets) const {
  using Side = QuestCharacterParam::Side;
  std::vector<TargetInfo> icons;
  const auto effects = SkillEffect::Of(skill);
  for (const auto& [index, ids] : targets) {
    const SkillEffect& effect = effects.at(index);
    // Only effects on a single target give a picture. Every entry counts towards its side's total,
    // and the button shows a picture only when that total is exactly one.
    if (!ids || effect.targetNum != "1") continue;
    if (effect.target == ETarget::INVALID || effect.target == ETarget::SAME_TARGET) continue;
    // Any target kind other than ENEMY counts as the player's side.
    const Side side = effect.target == ETarget::ENEMY ? Side::Enemy : Side::Player;
    for (const int id : *ids) icons.push_back({side, targetIconPath(id)});
  }
  return icons;
}

}  // namespace VL
