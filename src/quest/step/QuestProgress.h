#pragma once

#include <string>

#include "player/records/user_quest_progress.h"

namespace VL {
struct StructQuest;
}

/// The step map's dealings with the store's record of the quest in progress.
namespace VL::QuestProgress {

/// Throws when no quest is in progress. A reply replaces the record, so do not keep it.
API::user_quest_progress& Get();
/// Null for a step that the server did not list.
const API::user_quest_progress::StepInfo* FindStep(int stepID);
bool IsOnRoute(int stepID);
/// The quest's title, which speaks of a piece when it is played with one.
std::string TitleOf(const StructQuest& quest);

/// Notes where a relaunch is to resume.
void SavePhase(QuestPhase phase);
/// Takes a reply's record over, keeping the background that a scene has left. Throws if the reply has none.
void Replace(const Json& reply);

}  // namespace VL::QuestProgress
