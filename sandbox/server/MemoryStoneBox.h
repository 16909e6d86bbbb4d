#pragma once

#include "base/Json.h"
#include "sandbox/server/Call.h"

// The guild's box of memory stone pieces, kept with the player's guild under "memory_box": "entries" (pieces that
// wait to be taken, each with its owner's "user_id" and its "expire_at") and "history" (hand-overs, newest last).
// The player's counts for the day are "memory_box_counts" of the account: "take" pieces put in, "give" pieces
// received, as the box reply names them. Written sample entries may say "mine" for the player's own, and
// "hours_ago" or "hours_left" for their times.
namespace VL::Sandbox::MemoryStoneBox {

/// At most this many pieces in, and out, a day; a member may receive only as many pieces as they have put in.
constexpr int MOST_A_DAY = 5;

Json& Box(Call& call);
/// Today's counts, which start again each day.
Json& Counts(Call& call);
/// Sends expired entries back to their owners, the player's own into their stones.
void Expire(Call& call);

/// An entry or a hand-over as the client reads it, with the names as the players have them now.
Json Shown(Call& call, const Json& entry);

}  // namespace VL::Sandbox::MemoryStoneBox
