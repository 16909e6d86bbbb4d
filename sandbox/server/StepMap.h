#pragma once

#include <vector>

#include "sandbox/server/Call.h"

// A quest's map as the player is shown it.
namespace VL::Sandbox {

/// The rows of `m_quest_act_map` that make up a quest's map, the start first.
Json StepsOf(const Call& call, int questId);

/// The ids of a master column that joins them with "/", which may be absent.
std::vector<int> SplitIds(const Json& column);

/// The "public" map of a quest that is about to start: every step with its event, its enemies and its successors.
Json PublishSteps(Call& call, int questId);
/// The "reward" list of a step that is entered: the find of an item step, and of a random step that is in luck.
Json RollTreasure(Call& call, int stepId);
/// Whether the way from a cleared step, given as its "public" entry, to another is open.
bool IsWayOpen(const Call& call, const Json& from, int stepId);

}  // namespace VL::Sandbox
