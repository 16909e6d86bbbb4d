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

}  // namespace ActRules
}  // namespace VL
