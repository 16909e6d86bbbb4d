#pragma once

#include <optional>
#include <vector>

#include "battle/rules/CommandRules.h"
#include "player/combat/Roster.h"

namespace VL {

enum class DBNames;
struct QuestSceneHeader;

/// The story scenes of a battle's step, and which of them is due at each of the moments when one may play. Every check
/// gives the first such scene that the quest has not played yet, or null.
class BattleScenes {
 public:
  using Scene = const QuestSceneHeader*;

  /// The master tables that must be loaded.
  static std::vector<DBNames> Tables();
  /// All scenes of a quest, those of its step map too, from the table of its content class.
  static std::vector<Scene> OfQuest(int contentID, int questID);

  void SetScenarioMain(int contentID, int questID, int stepID);

  Scene QuestBattleStart() const { return ScenarioProcess(ETiming::BATTLE_START); }
  Scene QuestBattleEnd() const { return ScenarioProcess(ETiming::BATTLE_END); }
  Scene QuestBattleItem(int itemID) const { return ScenarioProcess(ETiming::BATTLE_ITEM, {{itemID}}); }
  /// `dynamisID` is a character's id; 0 means that its dynamis was switched off.
  Scene QuestBattleDynamis(int dynamisID) const;
  Scene QuestBattleSkill(const Commands& commands) const;
  Scene QuestBattleDown(const Roster& newlyFallen) const;
  Scene QuestBattleDefeat(const Roster& enemies) const;

 private:
  struct Condition {
    int subject = 0;
    std::optional<int> level = std::nullopt;  ///< The scene is due once this has sunk to its threshold.
  };

  /// A scene must meet all of the conditions.
  Scene ScenarioProcess(ETiming timing, const std::vector<Condition>& conditions = {}) const;

  std::vector<Scene> _actScenario;
};

}  // namespace VL
