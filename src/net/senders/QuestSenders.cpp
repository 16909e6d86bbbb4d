/*
 * Builds the requests for quest menus, for playing a quest from start to step clear or retirement,
 * and for editing quest parties. The four that carry a quest in progress, namely start, next,
 * continue and step clear, go through CallEncrypted; the rest use Call. The merges differ from
 * step to step, so a new step needs its own choice of route and merge.
 */
#include "net/APIManager.h"

namespace VL::API {

// The empty braces keep the parameter place filled, so that QuestMenu is taken as the merge.
APIRequest& APIManager::SendQuestTopApi() { return Call("/quest/index", {}, StoreMerge::QuestMenu); }

APIRequest& APIManager::SendQuestChapterClearCountApi(int chapterId) {
  return Call("/quest/chapter_clear_count", {{"chapter_id", chapterId}}, StoreMerge::QuestRecords);
}

APIRequest& APIManager::SendQuestChapterCompleteRateApi(int chapterId) {
  return Call("/quest/chapter_complete_rate", {{"chapter_id", chapterId}});
}

APIRequest& APIManager::SendQuestCharacterTopApi() { return Call("/quest/character_index"); }

// The item_id and amount keys carry whole lists in spite of their singular names. The caller keeps
// the two lists in step, as they are sent apart.
APIRequest& APIManager::SendQuestStartApi(int questId, int partyId, const Ids& itemIds, const Ids& amounts,
                                          int memoryStoneType) {
  return CallEncrypted("/quest/start",
                       {{"quest_id", questId},
                        {"party_id", partyId},
                        {"item_id", itemIds},
                        {"amount", amounts},
                        {"memory_stone_type", memoryStoneType}},
                       StoreMerge::QuestStart);
}

// The party status and the item log are strings made ready by the caller and are not parsed or
// checked here.
APIRequest& APIManager::SendQuestNextApi(int questId, int stepId, const std::string& partyStatus,
                                         const std::string& itemLog) {
  return CallEncrypted(
      "/quest/next", {{"quest_id", questId}, {"step_id", stepId}, {"party_status", partyStatus}, {"item_log", itemLog}},
      StoreMerge::QuestRecords);
}

// Names no merge, unlike the other three encrypted requests, so the handling of the reply is left
// to CallEncrypted.
APIRequest& APIManager::SendQuestContinueApi(int questId, int stepId, int continueType,
                                             const std::string& partyStatus) {
  return CallEncrypted(
      "/quest/battle_continue",
      {{"quest_id", questId}, {"step_id", stepId}, {"continue_type", continueType}, {"party_status", partyStatus}});
}

// Wraps Records in ExceptCharacters, where SendQuestNextApi passes QuestRecords bare. No step id
// is sent here, only the quest id.
APIRequest& APIManager::SendQuestStepClearApi(int questId, int battleResult, const std::string& partyStatus,
                                              const std::string& battleLog) {
  return CallEncrypted("/quest/step_clear",
                       {{"quest_id", questId},
                        {"battle_result", battleResult},
                        {"party_status", partyStatus},
                        {"battle_log", battleLog}},
                       StoreMerge::ExceptCharacters(StoreMerge::Records));
}

APIRequest& APIManager::SendQuestRetireApi(int questId) {
  return Call("/quest/retire", {{"quest_id", questId}}, StoreMerge::QuestRecords);
}

// Sends the same quest_id as SendQuestRetireApi but to its own path and without the QuestRecords
// merge, so the two cannot be exchanged freely.
APIRequest& APIManager::SendQuestRetireErrorApi(int questId) {
  return Call("/quest/retire_error", {{"quest_id", questId}});
}

APIRequest& APIManager::SendQuestPartyCopyApi(int partyId1, int partyId2) {
  return Call("/quest_party/copy", {{"party_id_1", partyId1}, {"party_id_2", partyId2}});
}

APIRequest& APIManager::SendQuestPartyDisbandApi(int partyId) {
  return Call("/quest_party/disband", {{"party_id", partyId}});
}

APIRequest& APIManager::SendQuestPartyEditApi(int partyId, const std::string& name) {
  return Call("/quest_party/edit", {{"party_id", partyId}, {"name", name}});
}

APIRequest& APIManager::SendQuestPartySetApi(int partyId, const Ids& mainCharacterIds, const Ids& subCharacterIds) {
  return Call(
      "/quest_party/set",
      {{"party_id", partyId}, {"main_character_ids", mainCharacterIds}, {"sub_character_ids", subCharacterIds}});
}

APIRequest& APIManager::SendQuestPartySetAutoApi(int partyId) {
  return Call("/quest_party/set_auto", {{"party_id", partyId}});
}

}  // namespace VL::API
