#include "quest/step/QuestStepMapParam.h"

#include <algorithm>

#include "base/Strings.h"
#include "master/records/QuestRecords.h"

namespace VL {

void QuestStepMapParam::Set(const StructQuestActMap& row) {
  if (IsStart(row.step_id)) {
    _now = &row;
  } else if (LeadsTo(row.step_id)) {
    _next.emplace_back(&row);
  } else {
    for (QuestStepMapParam& next : _next) next.Set(row);
  }
}

bool QuestStepMapParam::LeadsTo(int stepID) const {
  return _now && std::ranges::count(Strings::Split(_now->next_step_id, "/"), std::to_string(stepID)) > 0;
}

void QuestStepMapParam::SetLock(int stepID, bool isLock) {
  if (StepID() == stepID) _isLock = isLock;
  for (QuestStepMapParam& next : _next) next.SetLock(stepID, isLock);
}

void QuestStepMapParam::SetNextScenarioLock(int chosenStepID) {
  for (QuestStepMapParam& next : _next) {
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

}  // namespace VL
