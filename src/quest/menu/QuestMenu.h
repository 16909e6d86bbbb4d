#pragma once

#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "master/Enums.h"

namespace VL {

struct StructQuest;

/// What the quest menus share.
namespace QuestMenu {

/// The memory stone types: what a memory stone quest is paid with.
constexpr int WITH_STONE = 1;
constexpr int WITH_PIECE = 2;

/// The quest that stands for its chapter. A chapter without one is logged.
const StructQuest* FirstQuestOf(int chapterID);
/// The first quests of the open chapters of a class, in the server's order.
std::vector<const StructQuest*> OpenChapters(EContentClass contentClass);
/// The quest's own title where the chapter has no row.
std::string ChapterName(const StructQuest& quest);
int ClearCount(int questID);

std::string Stars(int count);
/// The scenery of the quest's step map.
std::string BackgroundPath(const StructQuest& quest);

}  // namespace QuestMenu
}  // namespace VL
