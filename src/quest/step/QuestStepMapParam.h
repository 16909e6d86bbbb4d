#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace VL {

struct StructQuestActMap;

/// A node of a map's step tree. A step that several steps lead to has a node under each of them.
class QuestStepMapParam {
 public:
  /// The step map's ids are the map's id followed by two digits, which are 00 for its start.
  static constexpr int MapOf(int stepID) { return stepID / 100; }
  static constexpr bool IsStart(int stepID) { return stepID % 100 == 0; }

  explicit QuestStepMapParam(const StructQuestActMap* row = nullptr) : _now(row) {}

  /// Inserts a row under every node that lists it, so rows must come in the order of their ids.
  void Set(const StructQuestActMap& row);
  void SetLock(int stepID, bool isLock);
  /// A scene's choice: locks every step below this one except the chosen.
  void SetNextScenarioLock(int chosenStepID);

  /// The first node of a step in this subtree, or null.
  const QuestStepMapParam* GetQuestStepMapParam(int stepID) const;
  /// 0 for a root without a row.
  int StepID() const;
  bool IsEnd() const { return _next.empty(); }
  /// As in "{100{101}{102}}".
  std::string ToString() const;
  /// Gathers the places of the route lines, a line to each number: a step goes on line `id`, its first next step
  /// carries that line on, and each further one starts a line of its own. Answers the last line's number.
  int GetLinePositions(int id, std::map<int, std::vector<Vec2>>& lines) const;

  bool _isLock = false;
  const StructQuestActMap* _now;
  std::vector<QuestStepMapParam> _next;

 private:
  bool LeadsTo(int stepID) const;
};

}  // namespace VL
