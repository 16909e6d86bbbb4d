#pragma once

#include "sandbox/server/Call.h"

// The expedition parties, for the routes outside their own family that touch them.
namespace VL::Sandbox {

/// A supply item brings a party on its way home `minutes` sooner. Puts the party in the reply's "target".
void UseOnExpeditionParty(Call& call, int partyId, int minutes);
/// The members of a starting account's parties that are away are marked so on their characters.
void MarkExpeditionMembers(Call& call);

}  // namespace VL::Sandbox
