#pragma once

#include <optional>
#include <vector>

#include "app/screen/BModel.h"
#include "base/OrderedMap.h"
#include "master/Enums.h"
#include "player/combat/QuestActionParam.h"
#include "player/combat/Roster.h"
#include "quest/step/QuestStepMapParam.h"

namespace VL {

struct QuestSceneHeader;
struct StructQuestAct;
struct StructQuestActCondition;

/// The act being played: its step tree and branches, its scenes, and the party with its items while on the map.
class QuestStepModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  // Scenes. Each plays at most one, and then calls back.
  void QuestActStart(Action<> callback) const;
  void QuestActEnd(Action<> callback) const;
  void QuestStepStart(int stepID, Action<> callback) const;
  void QuestStepEnd(int stepID, Action<> callback) const;
  /// The timing of the scene that was read last in this quest.
  ETiming LastSceneTiming() const;

  /// The settings of a step, or null.
  const StructQuestAct* FindAct(int stepID) const;
  /// Opens the steps that follow one that has been cleared, by a scene's choice or else by their branch conditions.
  void UnlockMap(int stepID);

  /// Takes the members and the items from the progress record.
  void UpdatePartyStatus();
  /// Writes the members' places and HP and the item counts back into the progress record.
  void Reflection() const;
  /// Uses an item on members, given by their `ID`. One that would help nobody is kept, and gives nothing.
  std::optional<QuestActionParam> UseItem(int itemID, const std::vector<int>& targets);
  /// Exchanges the places of two members. Their `ID`s stay.
  void MemberSort(int partyCategory1, int slotNo1, int partyCategory2, int slotNo2);
  /// The members of the main or of the sub party.
  Roster Members(int category) const;

  int _questID = 0;
  /// The step on which the screen was entered.
  int _stepID = 0;
  bool _isFirst = false;
  int _mapID = 0;
  int _contentID = 0;
  QuestStepMapParam _questStepMapParam;
  /// In the order of their unique ids.
  Roster _partyDataParam;
  OrderedMap<int, int> _itemDic;

 private:
  void Build();
  void BuildTree();
  /// A `value1` of 0 matches any step.
  void ScenarioProcess(ETiming timing, int value1, Action<> callback) const;
  void JudgeBranch(int stepID, int turnCount);
  CombatantPtr MemberAt(int category, int slotNo) const;

  std::vector<const QuestSceneHeader*> _actScenario;
  std::vector<const StructQuestActCondition*> _actCondition;
};

}  // namespace VL
