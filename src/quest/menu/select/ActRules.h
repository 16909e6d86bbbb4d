#pragma once

#include <vector>

namespace VL {

struct StructQuestChapter;

/// How an act stands on its chapter's map, by the player's clear counts and characters.
namespace ActRules {

/// Whether the acts before it are cleared, as its `lock_flag` asks.
bool IsChapterRelease(int checkQuestID);
bool IsShown(int questID);
/// Whether it has been cleared as often as it may be.
bool IsPlayLock(int questID);
/// The acts that lines lead to from a cleared act.
std::vector<const StructQuestChapter*> OpenedBy(const StructQuestChapter& act);
/// The chapter's acts among `lastIDs`, in the order of their ids, each followed by every act that it requires.
std::vector<int> GetReleaseQuestIDs(int chapterID, const std::vector<int>& lastIDs);
/// Adds an act and, through its `prev_quest_id`, every act before it that the list lacks.
void GetPrevQuestIDs(int questID, std::vector<int>& releaseIDs);

}  // namespace ActRules
}  // namespace VL
