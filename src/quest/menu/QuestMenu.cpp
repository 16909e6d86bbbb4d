/*
 * Gathers the lookups that the quest menus have in common, from the master tables and the player's
 * data. OpenChapters runs each open chapter through FirstQuestOf, so one without a first quest is
 * logged and skipped.
 */
#include "quest/menu/QuestMenu.h"

#include "base/Log.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL::QuestMenu {

const StructQuest* FirstQuestOf(int chapterID) {
  const auto acts = DBManager::Inst().GetQuestChapter_ChapterID(chapterID);
  const StructQuest* quest = acts.empty() ? nullptr : DBManager::Inst().GetQuest_ID(acts.front()->quest_id);
  if (!quest) LogError(fmt::format("undefined chapter id:{}", chapterID));
  return quest;
}

std::vector<const StructQuest*> OpenChapters(EContentClass contentClass) {
  std::vector<const StructQuest*> quests;
  for (const int chapterID : UserDataManager::Inst()._chapter_list) {
    const StructQuest* quest = FirstQuestOf(chapterID);
    // The first quest's class decides for the whole chapter.
    if (quest && quest->content_class_id == contentClass) quests.push_back(quest);
  }
  return quests;
}

std::string ChapterName(const StructQuest& quest) {
  const StructQuestPart* part = DBManager::Inst().GetQuestPart_ChapterID(quest.quest_chapter_id);
  return part ? part->chapter_name : quest.quest_title_name;
}

int ClearCount(int questID) {
  const int* count = UserDataManager::Inst()._clearCountData.Find(questID);
  // A quest without an entry counts as never cleared.
  return count ? *count : 0;
}

std::string Stars(int count) {
  std::string stars;
  // The star takes several bytes in UTF-8, so it is appended as a string and not repeated as a
  // char.
  for (int i = 0; i < count; ++i) stars += "★";
  return stars;
}

std::string BackgroundPath(const StructQuest& quest) { return fmt::format("Textures/bg/Scenario/{}", quest.act_bg); }

}  // namespace VL::QuestMenu
