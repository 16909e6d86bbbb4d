/*
 * Picks the story scene that a moment in battle should play. SetScenarioMain must run first: it
 * takes the quest's scenes from the table of its content class and keeps those of the current
 * step. Each check then turns its event into conditions, and ScenarioProcess gives the first
 * unread scene that has the right timing and meets them. Nothing is marked as read here, so the
 * same scene comes back until its id is in the quest's already_read_scenario.
 */
#include "battle/rules/BattleScenes.h"

#include <algorithm>
#include <cmath>

#include "base/IEnumerableExtention.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

struct SceneTable {
  EContentClass content;
  DBNames name;
  Rows<StructScenarioMain> (MasterData::*ofQuest)(int) const;
};

constexpr SceneTable SCENE_TABLES[] = {
    {EContentClass::TUTORIAL, DBNames::m_scenario_main, &MasterData::GetScenarioMain_QuestID},
    {EContentClass::MAIN, DBNames::m_scenario_main, &MasterData::GetScenarioMain_QuestID},
    {EContentClass::SPECIAL, DBNames::m_scenario_limited, &MasterData::GetScenarioLimited_QuestID},
    {EContentClass::REQUEST, DBNames::m_scenario_request_quest, &MasterData::GetScenarioRequestQuest_QuestID},
    {EContentClass::STORY, DBNames::m_scenario_character_quest, &MasterData::GetScenarioCharacterQuest_QuestID},
    {EContentClass::EVENT, DBNames::m_scenario_event, &MasterData::GetScenarioEvent_QuestID},
    {EContentClass::COLLABO, DBNames::m_scenario_colabo, &MasterData::GetScenarioColabo_QuestID},
};

const SceneTable* FindTable(int contentID) {
  const auto* found = std::ranges::find(SCENE_TABLES, EContentClass{contentID}, &SceneTable::content);
  // A content class without a row here is not an error: OfQuest then gives an empty list, and no
  // scene is ever due.
  return found == std::end(SCENE_TABLES) ? nullptr : found;
}

int PercentOfHP(const QuestCharacterParam& combatant) {
  return static_cast<int>(std::floor(static_cast<float>(combatant.HP) / static_cast<float>(combatant.HP_MAX) * 100));
}

}  // namespace

std::vector<DBNames> BattleScenes::Tables() {
  std::vector<DBNames> names;
  for (const SceneTable& table : SCENE_TABLES) {
    // Tutorial and main quests share m_scenario_main, so the seven rows give six names.
    if (!ContainsTarget(names, table.name)) names.push_back(table.name);
  }
  return names;
}

std::vector<BattleScenes::Scene> BattleScenes::OfQuest(int contentID, int questID) {
  const SceneTable* table = FindTable(contentID);
  // `->` binds tighter than `.*`, so the member pointer is read from the row first and then called
  // on the DBManager.
  return table ? (DBManager::Inst().*table->ofQuest)(questID) : std::vector<Scene>();
}

void BattleScenes::SetScenarioMain(int contentID, int questID, int stepID) {
  _actScenario = OfQuest(contentID, questID);
  // For these scenes value_1 is the step; OfQuest returns those of all the quest's steps.
  std::erase_if(_actScenario, [&](Scene scene) { return scene->value_1 != stepID; });
}

BattleScenes::Scene BattleScenes::ScenarioProcess(ETiming timing, const std::vector<Condition>& conditions) const {
  const auto& quest = UserDataManager::Inst()._user_quest_progress;
  const auto due = std::ranges::find_if(_actScenario, [&](Scene scene) {
    if (scene->timing != timing || (quest && ContainsTarget(quest->already_read_scenario, scene->id))) return false;
    // Without conditions the timing alone decides. All conditions are held against the scene's
    // single value_2, so a list with two different subjects matches no scene.
    return std::ranges::all_of(conditions, [&](const Condition& condition) {
      return scene->value_2 == condition.subject && (!condition.level || scene->value_3 >= *condition.level);
    });
  });
  return due == _actScenario.end() ? nullptr : *due;
}

BattleScenes::Scene BattleScenes::QuestBattleDynamis(int dynamisID) const {
  return dynamisID == 0 ? nullptr : ScenarioProcess(ETiming::BATTLE_DYNAMIS, {{dynamisID}});
}

BattleScenes::Scene BattleScenes::QuestBattleSkill(const Commands& commands) const {
  std::vector<Condition> skills;
  for (const QuestCommandParam& command : commands) skills.push_back({command.SKILL_ID});
  // An empty list would pass ScenarioProcess as "no conditions" and let through a scene meant for
  // some particular skill; QuestBattleDown guards against the same.
  return skills.empty() ? nullptr : ScenarioProcess(ETiming::BATTLE_SKILL, skills);
}

BattleScenes::Scene BattleScenes::QuestBattleDown(const Roster& newlyFallen) const {
  std::vector<Condition> members;
  for (const CombatantPtr& fallen : newlyFallen) {
    if (fallen->_player) members.push_back({fallen->_player->CHARACTER_ID});
  }
  return members.empty() ? nullptr : ScenarioProcess(ETiming::BATTLE_DOWN, members);
}

// Takes enemies only, since `_enemy` is read unchecked. Enemies of one kind share a condition that
// holds the lowest HP percentage among them: with two of a kind at 80 and 22 percent, a scene
// whose value_3 is 30 is due, because 30 >= 22. Percentages are rounded down, so 45 HP of 200
// counts as 22.
BattleScenes::Scene BattleScenes::QuestBattleDefeat(const Roster& enemies) const {
  std::vector<Condition> kinds;
  for (const CombatantPtr& enemy : enemies) {
    const Condition condition{enemy->_enemy->ENEMY_ID, PercentOfHP(*enemy)};
    const auto known = std::ranges::find(kinds, condition.subject, &Condition::subject);
    if (known == kinds.end()) {
      kinds.push_back(condition);
    } else {
      known->level = std::min(known->level, condition.level);
    }
  }
  return ScenarioProcess(ETiming::BATTLE_DEFEAT, kinds);
}

}  // namespace VL
