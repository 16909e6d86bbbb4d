#pragma once

#include "base/Json.h"
#include "sandbox/server/Call.h"

// The boards of the sandbox. The guild board is the "board_comments" of the player's guild (GuildWorld.h); a personal
// board is kept, as the player sees it, under "user_boards" by its owner's id. A comment is stored as "id",
// "comment_type", "user_id" (0 for the guild's own notices), "comment" and "created_at"; the writer's name and face are
// looked up when it is shown, so that they follow the writer's profile. Written samples may say "hours_ago" for the
// time, "mine" for the player's own comment and "notice" for the guild's.
namespace VL::Sandbox::GuildBoard {

/// The stored comments of the player's guild, oldest first, each with its id.
Json& GuildComments(Call& call);
/// The stored comments of one player's board, oldest first.
Json& UserComments(Call& call, int ownerID);

/// The guild's latest comments, newest first, as the guild top shows them over its stage.
Json Latest(Call& call, int count);

}  // namespace VL::Sandbox::GuildBoard
