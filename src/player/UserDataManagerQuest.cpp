/*
 * Holds the progress of the running quest, mirrors it to a file through CacheSystem and derives
 * views from it, such as the current step, a party member or JSON text. The progress pointer is
 * null while there is no quest, so its readers check it first. Chapter ids, clear counts and
 * memory stones are kept separately from that record.
 */
#include <algorithm>

#include "base/DictionaryExtension.h"
#include "base/Files.h"
#include "base/Log.h"
#include "platform/CacheSystem.h"
#include "player/UserDataManager.h"

namespace VL {

using namespace API;

void UserDataManager::SetUserQuestProgress(const Json& progress) {
  // A JSON null drops the progress in memory, but the saved file stays until
  // UserQuestProgressClear.
  _user_quest_progress = progress.is_null() ? nullptr : std::make_shared<user_quest_progress>(progress);
}

void UserDataManager::UserQuestProgressSave() const {
  if (_user_quest_progress) CacheSystem::Save(TempFileName, *_user_quest_progress);
}

// The result does not say whether a record was loaded: a missing file, or one that can be read but
// not restored, also gives true and leaves the progress in memory as it was.
bool UserDataManager::UserQuestProgressLoad() {
  if (auto saved = CacheSystem::Load<user_quest_progress>(TempFileName)) {
    _user_quest_progress = std::make_shared<user_quest_progress>(std::move(*saved));
    return true;
  }
  // Damaged contents give way to the server's record and are saved over. A file that cannot even be opened would not
  // be.
  const std::filesystem::path file = CacheSystem::ToPath(TempFileName);
  if (!Files::Exists(file) || Files::Read(file)) return true;
  LogError("client_data_is_crush.");
  return false;
}

void UserDataManager::UserQuestProgressClear() {
  // The quest file, the record in memory and the battle file go together, so that a later load
  // cannot bring back a quest that was dropped.
  CacheSystem::Clear(TempFileName);
  _user_quest_progress = nullptr;
  CacheSystem::Clear(BattleFileName);
}

std::shared_ptr<user_quest_progress::StepInfo> UserDataManager::GetNowQuestProgressStepInfo() const {
  if (!_user_quest_progress) return nullptr;
  auto& steps = _user_quest_progress->step_info;
  const auto isCurrent = [&](const auto& step) { return step.step_id == _user_quest_progress->step_id; };
  // Exactly one step must carry the current id. With none or with duplicates the step is unclear,
  // and the result is null.
  if (std::ranges::count_if(steps, isCurrent) != 1) return nullptr;
  // The pointer shares ownership of the whole progress while pointing at one step, so it stays
  // valid even if the progress is replaced. It refers to an element inside the container, so it
  // must not be kept across changes that move the steps.
  return {_user_quest_progress, &*std::ranges::find_if(steps, isCurrent)};
}

std::shared_ptr<UserDataManager::PartyStatus> UserDataManager::GetPartyStatus(int uid) const {
  if (_user_quest_progress) {
    for (PartyStatus& member : _user_quest_progress->party_status) {
      // This pointer also owns the whole progress, and a write through it changes the stored
      // member.
      if (member.GetUniqueID() == uid) return {_user_quest_progress, &member};
    }
  }
  LogError(fmt::format("not found item use target:{}", uid));
  return nullptr;
}

StatusCalclator::CharacterStatus UserDataManager::GetPartyStatusMax(const PartyStatus& member) {
  return member.is_guest ? StatusCalclator::GetGuestStatus(member.character_id)
                         : StatusCalclator::GetStatus(member.character_id, true);
}

std::string UserDataManager::GetPartyStatusJson() const {
  return (_user_quest_progress ? Json(_user_quest_progress->party_status) : Json::array()).dump();
}

std::string UserDataManager::GetItemLogJson() const {
  Json log = Json::array();
  if (!_user_quest_progress) return log.dump();
  for (const QuestActionParam& use : _user_quest_progress->item_action_params) {
    // An item without a target was spent all the same, so it is still reported.
    const bool hasTarget = !use.EFFECTS.empty() && !use.EFFECTS.front().TARGET.empty();
    const auto member = hasTarget ? GetPartyStatus(use.EFFECTS.front().TARGET.front()) : nullptr;
    // Only the first target of the first effect is reported. Without one, or if the member is not
    // found, the character id is 0.
    log.push_back(QuestActionParamJson{use.ID, member ? member->character_id : 0});
  }
  return log.dump();
}

void UserDataManager::SetChapterList(const Json& chapters) {
  // The ids are gathered aside, so if a conversion throws, the old list is kept.
  std::vector<int> ids;
  for (const Json& chapter : chapters) ids.push_back(DynamoToInt(chapter));
  _chapter_list = std::move(ids);
}

void UserDataManager::SetClearQuestClearCountData(const OrderedMap<int, int>& counts) {
  // Listed quests are overwritten and the others keep their counts.
  for (const auto& [questId, count] : counts) _clearCountData[questId] = count;
}

void UserDataManager::AddClearQuestClearCountData(int questId) {
  // A quest without a count starts from 0, so its first clear makes 1. Id 0 is not counted.
  if (questId != 0) ++_clearCountData[questId];
}

void UserDataManager::SetQuestMemoryStone(const Json& stones) {
  _quest_user_memory_stone = ReadRecords<user_memory_stone>(stones);
}

}  // namespace VL
