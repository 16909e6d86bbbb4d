/*
 * Finds a story scene in the master tables, steps through its rows and writes its outcome into the
 * quest in progress. SetData keeps the request and loads the tables; Begin needs them loaded and
 * picks the header and the talk rows by category and content class. NextRow then walks the rows,
 * with Choose moving the point from which they count. RecordInQuest comes at the end and relies on
 * _questHeader, which stays null for expeditions and town requests.
 */
#include "scenario/ScenarioModel.h"

#include <algorithm>

#include "base/Strings.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

// Pairs a content class with its two lookups as pointers to MasterData methods, so that
// ReadQuestScene needs no branch for each class.
struct QuestTables {
  EContentClass content;
  const QuestSceneHeader* (MasterData::*header)(int) const;
  Rows<SceneLine> (MasterData::*talk)(int, int) const;
};

// TUTORIAL shares the tables of MAIN. For a class without a row here, a quest scene counts as not
// found.
constexpr QuestTables QUEST_TABLES[] = {
    {EContentClass::TUTORIAL, &MasterData::GetScenarioMain_ID, &MasterData::GetScenarioMainTalk_ScenarioID},
    {EContentClass::MAIN, &MasterData::GetScenarioMain_ID, &MasterData::GetScenarioMainTalk_ScenarioID},
    {EContentClass::SPECIAL, &MasterData::GetScenarioLimited_ID, &MasterData::GetScenarioLimitedTalk_ScenarioID},
    {EContentClass::REQUEST, &MasterData::GetScenarioRequestQuest_ID,
     &MasterData::GetScenarioRequestQuestTalk_ScenarioID},
    {EContentClass::STORY, &MasterData::GetScenarioCharacterQuest_ID,
     &MasterData::GetScenarioCharacterQuestTalk_ScenarioID},
    {EContentClass::EVENT, &MasterData::GetScenarioEvent_ID, &MasterData::GetScenarioEventTalk_ScenarioID},
    {EContentClass::COLLABO, &MasterData::GetScenarioColabo_ID, &MasterData::GetScenarioColaboTalk_ScenarioID},
};

constexpr int STEPS_PER_MAP = 100;

/// After the act, or outside it, there is no party left to join.
bool ChangesGuests(ETiming timing) {
  // The range test relies on the order of ETiming: timings that lie between BATTLE_START and
  // BATTLE_DYNAMIS count as well.
  return timing == ETiming::ACT_START || timing == ETiming::STEP_START || timing == ETiming::STEP_END ||
         (timing >= ETiming::BATTLE_START && timing <= ETiming::BATTLE_DYNAMIS);
}

/// The step's successor at `position`, from 1.
std::optional<int> SuccessorOf(int stepID, int position) {
  // Step 1203 is looked up in map 1203 / 100 = 12. If its next_step_id is "1204/1205", position 2
  // gives 1205, while 0 or 3 gives nothing.
  const Rows<StructQuestActMap> steps = DBManager::Inst().GetQuestActMap_MapID(stepID / STEPS_PER_MAP);
  const auto step = std::ranges::find(steps, stepID, &StructQuestActMap::step_id);
  if (step == steps.end()) return std::nullopt;
  const std::vector<std::string> successors = Strings::Split((*step)->next_step_id, "/");
  if (position < 1 || position > std::ssize(successors)) return std::nullopt;
  return Strings::TryParseInt(successors[position - 1]);
}

}  // namespace

void ScenarioModel::SetData(bool, const ScreenContext& param) {
  const auto* request = ContextAs<ScenarioContext>(param);
  // A context of another kind gives a default request, so the one from the last scene does not
  // linger.
  _request = request ? *request : ScenarioContext();

  using enum DBNames;
  DBManager::Inst().Load({m_scenario_main,
                          m_scenario_main_talk,
                          m_scenario_character_quest,
                          m_scenario_character_quest_talk,
                          m_scenario_limited,
                          m_scenario_limited_talk,
                          m_scenario_colabo,
                          m_scenario_colabo_talk,
                          m_scenario_event,
                          m_scenario_event_talk,
                          m_scenario_request_quest,
                          m_scenario_request_quest_talk,
                          m_scenario_keyword,
                          m_illust,
                          m_scenario_request,
                          m_scenario_request_talk,
                          m_scenario_request_expedition,
                          m_scenario_request_expedition_talk,
                          m_scenario_character_expedition,
                          m_scenario_character_expedition_talk,
                          m_effect},
                         _onSetData);
}

bool ScenarioModel::Begin() {
  _questHeader = nullptr;
  // The choice is cleared too, or RecordInQuest could store a branch picked in an earlier scene.
  _scenarioNo = _jumpID = _selectTagIndex = 0;
  switch (_request.category) {
    case QUEST: return ReadQuestScene();
    case EXPEDITION: return ReadExpeditionScene();
    case TOWN_REQUEST:
      return Read(DBManager::Inst().GetScenarioRequest_ID(ScenarioID()),
                  &MasterData::GetScenarioRequestTalk_ScenarioID);
    default: return false;
  }
}

template <class Header>
bool ScenarioModel::Read(const Header* header, Rows<SceneLine> (MasterData::*talk)(int, int) const) {
  // The callers pass on the result of their lookup unchecked, so an unknown scene ID ends here.
  if (!header) return false;
  _headLine = {header->headline_type, header->headline_bg, header->title, header->sub_title};
  _scenarioTalk = (DBManager::Inst().*talk)(header->id, header->seat_no);
  return true;
}

bool ScenarioModel::ReadQuestScene() {
  const auto* tables = std::ranges::find(QUEST_TABLES, EContentClass{_request.contentID}, &QuestTables::content);
  if (tables == std::end(QUEST_TABLES)) return false;
  _questHeader = (DBManager::Inst().*tables->header)(ScenarioID());
  if (!Read(_questHeader, tables->talk)) return false;

  // An act's closing scene plays when the quest is already over.
  const auto& quest = UserDataManager::Inst()._user_quest_progress;
  // A next_background of 0 keeps the background the quest already has.
  if (quest && _questHeader->next_background != 0) quest->scenario_background = _questHeader->next_background;
  return true;
}

// Does not set _questHeader, which is what makes RecordInQuest pass expeditions by.
bool ScenarioModel::ReadExpeditionScene() {
  const MasterData& master = DBManager::Inst();
  switch (EContentClass{_request.contentID}) {
    case EContentClass::REQUEST:
      return Read(master.GetScenarioRequestExpedition_ID(ScenarioID()),
                  &MasterData::GetScenarioRequestExpeditionTalk_ScenarioID);
    case EContentClass::STORY:
      return Read(master.GetScenarioCharacterExpedition_ID(ScenarioID()),
                  &MasterData::GetScenarioCharacterExpeditionTalk_ScenarioID);
    default: return false;
  }
}

// Takes the first match in table order, so the rows have to be sorted by `no`. After row 12, a
// _jumpID of 20 passes over rows 13 to 19, while one of 5 changes nothing, since a row must also
// lie beyond 12.
const ScenarioTalkData* ScenarioModel::NextRow() {
  const auto next = std::ranges::find_if(
      _scenarioTalk, [this](const ScenarioTalkData* row) { return row->no > _scenarioNo && row->no >= _jumpID; });
  if (next == _scenarioTalk.end()) return nullptr;
  _scenarioNo = (*next)->no;
  return *next;
}

// A later choice overwrites an earlier one, so the quest keeps the branch of the last.
void ScenarioModel::Choose(int index, int jumpID) {
  _selectTagIndex = index;
  _jumpID = jumpID;
}

// Changes the progress in memory; Finish saves it when this returns true.
bool ScenarioModel::RecordInQuest() const {
  const auto& quest = UserDataManager::Inst()._user_quest_progress;
  if (!quest || !_questHeader || _request.contentID == EContentClass::REQUEST) return false;

  quest->already_read_scenario.push_back(ScenarioID());
  if (_questHeader->guest_id != 0 && ChangesGuests(ETiming{_questHeader->timing})) {
    if (const auto* guests = DBManager::Inst().GetScenarioGuest_ID(_questHeader->guest_id)) quest->SetGuest(*guests);
  }
  // 0 means that no option was taken. If SuccessorOf finds no step for the index, no branch is
  // stored.
  if (_selectTagIndex > 0) {
    if (const auto next = SuccessorOf(quest->step_id, _selectTagIndex))
      quest->scenario_select_step_ids[quest->step_id] = *next;
  }
  quest->phase = QuestPhase::Scenario;
  return true;
}

}  // namespace VL
