#pragma once

#include <vector>

#include "sandbox/server/Call.h"
#include "sandbox/server/Rewards.h"

// The quest in progress. The account keeps it under "user_quest_progress" in the form of the replies, null when there
// is none. A client that is killed may repeat its last request, so nothing here happens twice.
namespace VL::Sandbox {

/// Sets out with a party and supplies, which leave the stock. It neither checks the quest's locks nor takes its cost.
Json& BeginQuest(Call& call, int questId, int partyId, const std::vector<Resource>& supplies = {});
/// The quest in progress; refuses a request whose "quest_id" names another.
Json& RunningQuest(Call& call);
/// The "public" entry of the step on which the party stands.
Json& CurrentStep(Json& progress);
bool IsStepCleared(const Json& progress);

/// Takes over the request's "party_status": HP, ailments, positions and guests.
void TakePartyStatus(Call& call, Json& progress);
/// Revives and cures everyone.
void HealParty(Call& call, Json& progress);
/// Uses up one of the supplies; refuses when none is left.
void UseSupply(Json& progress, int itemId);

/// Moves the party to a step and rolls what it finds there.
void EnterStep(Call& call, Json& progress, int stepId);
/// Clears the current step, unless it is cleared already: its find joins the drops, and a spring heals the party.
void ClearStep(Call& call, Json& progress, int turnCount = 0);

/// Grants the drops, the money and the first rewards, and ends the quest. Gives the record of its result.
Json CompleteQuest(Call& call);
/// Ends the quest in progress, if any. The supplies that are left return to the stock, except issued ones.
void LeaveQuest(Call& call);

}  // namespace VL::Sandbox
