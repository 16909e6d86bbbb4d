/*
 * Reads and changes the one progress record that UserDataManager holds: its steps, its route, its
 * phase and its takeover from a server's reply. Each function goes through Get, so each one throws
 * when no quest is in progress.
 */
#include "quest/step/QuestProgress.h"

#include <algorithm>
#include <stdexcept>

#include "base/DictionaryExtension.h"
#include "base/Strings.h"
#include "master/records/QuestRecords.h"
#include "player/UserDataManager.h"

namespace VL::QuestProgress {
namespace {

using StepInfo = API::user_quest_progress::StepInfo;

constexpr int WITH_PIECE = 2;

}  // namespace

API::user_quest_progress& Get() {
  const auto& progress = UserDataManager::Inst()._user_quest_progress;
  if (!progress) throw std::runtime_error("no quest is in progress");
  return *progress;
}

const StepInfo* FindStep(int stepID) {
  const std::vector<StepInfo>& steps = Get().step_info;
  const auto step = std::ranges::find(steps, stepID, &StepInfo::step_id);
  // The pointer leads into the record's own list, so it must not be kept past a Replace.
  return step == steps.end() ? nullptr : &*step;
}

bool IsOnRoute(int stepID) { return std::ranges::count(Get().route, stepID) > 0; }

std::string TitleOf(const StructQuest& quest) {
  if (Get().memory_stone_type != WITH_PIECE) return quest.quest_title_name;
  return Strings::Replace(quest.quest_title_name, "メモリーストーン", "カケラ");
}

void SavePhase(QuestPhase phase) {
  Get().phase = phase;
  UserDataManager::Inst().UserQuestProgressSave();
}

void Replace(const Json& reply) {
  const Json record = SafeLoad<Json>(reply, "user_quest_progress");
  // Checked before anything is changed, so a reply without a record leaves the old one in place.
  if (record.is_null()) throw std::runtime_error("the reply has no quest in progress");
  // Must be read before the new record comes in; it is written back through a fresh Get.
  const int background = Get().scenario_background;
  UserDataManager::Inst().SetUserQuestProgress(record);
  Get().scenario_background = background;
}

}  // namespace VL::QuestProgress
