#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "player/combat/QuestCommandParam.h"

namespace VL {

class HoldDescription;
class PartsBattleSkillButton;
class ScrollView;
class SkillSTParam;
struct QuestCharacterSkillParam;
struct StructSkillQuest;
struct TargetInfo;

/// The window of a member's skills, 750 by 210. It records one pick, or in dynamis a chain of up to three.
class QBSkillDetail : public Component {
 public:
  using Targets = QuestCommandParam::Targets;
  /// Has the targets of a skill chosen, and reports them with whether they are complete; it may report again when the
  /// player changes them. With false for its second argument it only cancels the choice on the screen.
  using WaitSelect = Callback<Task(const StructSkillQuest*, bool, Action<const Targets&, bool>)>;

  static constexpr int SelectSkillMax = 3;

  void ClearArray();
  void OpenWindow(int nowST, int maxST, bool isDynamisMode);
  /// `switchSkillButton` hears whether there is something to commit.
  void CreateSkillButton(const QuestCharacterSkillParam& charaSkillParam, bool isDynamisMode, float st_rate,
                         WaitSelect waitSelect, Action<bool> switchSkillButton);
  /// Drops every pick.
  void ResetTarget();

  /// Both in the order of the picks.
  std::vector<int> GetSkillIdList() const;
  std::vector<Targets> GetTargetList() const;

  /// The picture of a target, by its battle id.
  Callback<std::string(int)> targetIconPath;
  /// What the picks cost, with and without the member's cost rate.
  int UseTotalST = 0;
  int OrgTotalST = 0;

 private:
  /// A button with all that a tap on it needs.
  struct Slot {
    Ref<PartsBattleSkillButton> button;
    const StructSkillQuest* skill = nullptr;
    WaitSelect waitSelect;
    Action<bool> switchSkillButton;
  };

  struct SelectSkillData {
    int skillID = 0;
    Targets target;
  };

  void Bind(Binder& children) override;
  void TapNormal(const Slot& slot);
  void TapDynamis(const Slot& slot);
  void RecordChainPick(const Slot& slot, int no, const Targets& targets);
  void Charge(const PartsBattleSkillButton& button, int no);
  void Cancel(const Slot& slot);
  void StartSelection(const Slot& slot, bool isSelect, Action<const Targets&, bool> report);
  void StopSelection();
  bool CanPayFor(const PartsBattleSkillButton& button) const;
  void SetActiveSkill();
  std::vector<TargetInfo> GetTargetInfoList(const StructSkillQuest& skill, const Targets& targets) const;

  Ref<Node> _dynamisSkillInfo;
  Ref<SkillSTParam> _skillStParam;
  Ref<ScrollView> _buttonScroll;
  Ref<HoldDescription> _skillDesc;

  std::vector<Slot> _slots;
  std::vector<SelectSkillData> _picks;
  int _nowST = 0;
  int _maxST = 0;
  bool _isDynamisMode = false;
  bool _isDescribing = false;
  TaskHandle _waitSelect;
  /// Counts the target selections, so that a late report of an abandoned one is ignored.
  int _selection = 0;
};

}  // namespace VL
