/*
 * Builds a tree of steps from table rows and works on it by recursion. Set grows the tree row by
 * row, after which the lock methods mark its nodes and the others search or measure it. A node
 * keeps the address of its row, so the rows must outlive the tree.
 */
#include "quest/step/QuestStepMapParam.h"

#include <algorithm>

#include "base/Strings.h"
#include "master/records/QuestRecords.h"
#include "quest/step/MapPositionParam.h"

namespace VL {

void QuestStepMapParam::Set(const StructQuestActMap& row) {
  if (IsStart(row.step_id)) {
    _now = &row;
  } else if (LeadsTo(row.step_id)) {
    // A node that takes the row itself does not pass it further down.
    _next.emplace_back(&row);
  } else {
    for (QuestStepMapParam& next : _next) next.Set(row);
  }
}

bool QuestStepMapParam::LeadsTo(int stepID) const {
  // Whole parts are compared: "101/102" leads to 101 and 102 but not to 10.
  return _now && std::ranges::count(Strings::Split(_now->next_step_id, "/"), std::to_string(stepID)) > 0;
}

void QuestStepMapParam::SetLock(int stepID, bool isLock) {
  if (StepID() == stepID) _isLock = isLock;
  // Goes on after a match, since the same step can have further nodes.
  for (QuestStepMapParam& next : _next) next.SetLock(stepID, isLock);
}

void QuestStepMapParam::SetNextScenarioLock(int chosenStepID) {
  for (QuestStepMapParam& next : _next) {
    // If 102 is chosen, 101 beside it is locked, and so is a 103 below it.
    next._isLock = next.StepID() != chosenStepID;
    next.SetNextScenarioLock(chosenStepID);
  }
}

const QuestStepMapParam* QuestStepMapParam::GetQuestStepMapParam(int stepID) const {
  if (_now && StepID() == stepID) return this;
  for (const QuestStepMapParam& next : _next) {
    if (const QuestStepMapParam* node = next.GetQuestStepMapParam(stepID)) return node;
  }
  return nullptr;
}

int QuestStepMapParam::StepID() const { return _now ? _now->step_id : 0; }

std::string QuestStepMapParam::ToString() const {
  std::string text = "{" + std::to_string(StepID());
  for (const QuestStepMapParam& next : _next) text += next.ToString();
  return text + "}";
}

int QuestStepMapParam::GetLinePositions(int id, std::map<int, std::vector<Vec2>>& lines) const {
  // A root that has not taken its start row yet has no place of its own.
  if (_now) lines[id].push_back(MapPositionParam::GetStepVector2Pos(_now->x, _now->y));
  for (std::size_t i = 0; i < _next.size(); ++i) id = _next[i].GetLinePositions(id + static_cast<int>(i), lines);
  return id;
}

}  // namespace VL
