#pragma once

#include "sandbox/server/Call.h"

// What a player has achieved in quests: "quest_records" holds, for each quest, its clear count and the steps that have
// ever been cleared.
namespace VL::Sandbox {

int ClearCount(const Call& call, int questId);
/// The "clear_count_list" of every quest that has been cleared.
Json ClearCountList(const Call& call);
bool HasClearedStep(const Call& call, int questId, int stepId);
/// The share of a quest's steps that have ever been cleared, in percent.
int CompleteRate(const Call& call, int questId);
void RecordStep(Call& call, int questId, int stepId);
void RecordClear(Call& call, int questId);

/// The "chapter_list": the chapters whose period is running and that no uncleared act keeps shut.
Json OpenChapters(const Call& call);
/// Whether its chapter is open and the acts before it are cleared.
bool IsReleased(const Call& call, int questId);
/// Puts in the reply what the quest menus show and a quest changes: the open chapters, memory stones and supplies.
void IncludeQuestMenu(Call& call);

}  // namespace VL::Sandbox
