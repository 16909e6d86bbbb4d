/*
 * Prepares the state of the step map for the quest in progress and plays its scenes. SetData loads
 * the tables, then Build reads the progress record, collects the quest's scenes, builds the step
 * tree with its first locks and reports that the data is ready. UnlockMap later opens or locks the
 * steps that follow a given step, from a scene's choice or the server's list. The scene methods
 * share ScenarioProcess, which always leads on to the callback or hands it to the scene player.
 */
#include "quest/step/QuestStepModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "base/Log.h"
#include "battle/rules/BattleScenes.h"
#include "master/CommonTables.h"
#include "master/DBManager.h"
#include "master/Records.h"
#include "player/UserDataManager.h"
#include "quest/step/QuestProgress.h"

namespace VL {
namespace {

using enum DBNames;

// clang-format off
constexpr DBNames TABLES[] = {
    m_quest_act_condition, m_quest_act_map, m_quest_act, m_scenario_main, m_scenario_main_talk,
    m_scenario_character_quest, m_scenario_character_quest_talk, m_scenario_limited, m_scenario_limited_talk,
    m_scenario_colabo, m_scenario_colabo_talk, m_scenario_event, m_scenario_event_talk, m_scenario_request_quest,
    m_scenario_request_quest_talk, m_scenario_guest, m_quest_chapter, m_quest_first_reward, m_enemy_group};
// clang-format on

constexpr int QUEST_SCENE = 0;
/// The server's flag on a successor that is subject to the act's branch condition.
constexpr int CONDITIONAL = 1;

// With a branch value of 5, turn 5 meets TURN_OVER and turn 4 meets TURN_UNDER, so no count meets
// both. Any other rule counts as met.
bool MeetsTurnRule(const StructQuestActCondition& condition, int turnCount) {
  if (condition.branch_rule == EActBranchValue::TURN_OVER) return turnCount >= condition.branch_value;
  if (condition.branch_rule == EActBranchValue::TURN_UNDER) return turnCount < condition.branch_value;
  return true;
}

}  // namespace

void QuestStepModel::SetData(bool, const ScreenContext&) {
  // Build has to wait for the load, since it reads master rows straight away.
  DBManager::Inst().Load(WithCommonTables({std::begin(TABLES), std::end(TABLES)}), {this, &QuestStepModel::Build});
}

void QuestStepModel::Build() {
  const auto& progress = QuestProgress::Get();
  UpdatePartyStatus();
  _questID = progress.quest_id;
  _stepID = progress.step_id;
  // Step 1203, for example, lies on map 12.
  _mapID = QuestStepMapParam::MapOf(_stepID);
  const auto step = UserDataManager::Inst().GetNowQuestProgressStepInfo();
  // On a start step the act's flag decides, elsewhere the flag of the current step; without step
  // info the answer is false.
  _isFirst = QuestStepMapParam::IsStart(_stepID) ? progress.is_first_act : step && step->is_first;

  const StructQuest* quest = DBManager::Inst().GetQuest_ID(_questID);
  _contentID = quest ? quest->content_class_id : 0;
  _actScenario = BattleScenes::OfQuest(_contentID, _questID);
  BuildTree();
  // Comes last, so that whoever is told finds the tree and the scenes ready.
  _onSetData();
}

// Steps

void QuestStepModel::BuildTree() {
  Rows<StructQuestActMap> steps = DBManager::Inst().GetQuestActMap_MapID(_mapID);
  // Set hangs a row only under nodes that already exist, so a step must come after the one that
  // leads to it.
  std::ranges::sort(steps, {}, &StructQuestActMap::step_id);
  _questStepMapParam = QuestStepMapParam();
  for (const StructQuestActMap* step : steps) _questStepMapParam.Set(*step);

  _actCondition = DBManager::Inst().GetQuestActCondition_QuestID(_questID);
  // Steps with a condition start locked until UnlockMap judges them; the others start open.
  for (const StructQuestActCondition* condition : _actCondition) _questStepMapParam.SetLock(condition->step_id, true);
}

const StructQuestAct* QuestStepModel::FindAct(int stepID) const {
  const Rows<StructQuestAct> acts = DBManager::Inst().GetQuestAct_QuestID(_questID);
  const auto act = std::ranges::find(acts, stepID, &StructQuestAct::step_id);
  // The list holds pointers to the rows, so the result does not point into this local list.
  return act == acts.end() ? nullptr : *act;
}

void QuestStepModel::UnlockMap(int stepID) {
  // A choice made in a scene goes before the server's list. It is applied from the root, so it
  // locks the rest of the tree too, not just the steps beside the chosen one.
  if (const int* chosen = QuestProgress::Get().scenario_select_step_ids.Find(stepID)) {
    return _questStepMapParam.SetNextScenarioLock(*chosen);
  }
  const auto* step = QuestProgress::FindStep(stepID);
  if (!step || !step->next_step_id) return;
  for (const auto& [next, flag] : *step->next_step_id) {
    if (flag == CONDITIONAL) {
      JudgeBranch(next, step->turn_count);
    } else {
      _questStepMapParam.SetLock(next, false);
    }
  }
}

void QuestStepModel::JudgeBranch(int stepID, int turnCount) {
  const auto found = std::ranges::find(_actCondition, stepID, &StructQuestActCondition::step_id);
  if (found == _actCondition.end()) {
    LogError(fmt::format("not found contidion : stepID : {}", stepID));
    // With no condition to judge, the step is opened rather than left shut.
    return _questStepMapParam.SetLock(stepID, false);
  }
  const StructQuestActCondition& condition = **found;
  if (condition.branch_type == EActBranchRule::STORY) {
    LogError(fmt::format("check : stepID : {}", stepID));
  } else if (condition.branch_type == EActBranchRule::HAVE_ITEM) {
    _questStepMapParam.SetLock(stepID, true);
  } else if (condition.branch_type != EActBranchRule::DEFEAT_STYLE || MeetsTurnRule(condition, turnCount)) {
    // A DEFEAT_STYLE step comes here only if its turn rule is met; otherwise its lock stays as it
    // was.
    _questStepMapParam.SetLock(stepID, false);
  }
}

// Scenes

void QuestStepModel::QuestActStart(Action<> callback) const {
  // An act resumed at a later step goes on without its opening scene.
  if (!QuestStepMapParam::IsStart(_stepID)) return callback();
  ScenarioProcess(ETiming::ACT_START, 0, std::move(callback));
}

void QuestStepModel::QuestActEnd(Action<> callback) const { ScenarioProcess(ETiming::ACT_END, 0, std::move(callback)); }

void QuestStepModel::QuestStepStart(int stepID, Action<> callback) const {
  ScenarioProcess(ETiming::STEP_START, stepID, std::move(callback));
}

void QuestStepModel::QuestStepEnd(int stepID, Action<> callback) const {
  ScenarioProcess(ETiming::STEP_END, stepID, std::move(callback));
}

void QuestStepModel::ScenarioProcess(ETiming timing, int value1, Action<> callback) const {
  const auto scene = std::ranges::find_if(_actScenario, [&](const QuestSceneHeader* header) {
    // A value1 of 0 asks for the timing alone, as the act scenes do. A step scene must also carry
    // the step's id, and the first match is the one played.
    return header->timing == timing && (value1 == 0 || header->value_1 == value1);
  });
  // Without a scene the callback runs at once, before this method returns, so the caller's
  // sequence does not stall.
  if (scene == _actScenario.end()) return callback();
  MVPManager::Inst().CallScenario(QUEST_SCENE, _contentID, (*scene)->id, _isFirst, std::move(callback));
}

ETiming QuestStepModel::LastSceneTiming() const {
  const std::vector<int>& read = QuestProgress::Get().already_read_scenario;
  if (read.empty()) return ETiming::INVALID;
  const auto scene = std::ranges::find(_actScenario, read.back(), &QuestSceneHeader::id);
  // A last scene that is not among this quest's own gives INVALID, just as an empty list does.
  return scene == _actScenario.end() ? ETiming::INVALID : static_cast<ETiming>((*scene)->timing);
}

}  // namespace VL
