/*
 * Hands out guild posts, takes them away and starts or withdraws the passing on of the master's
 * role, always within the caller's own guild. The caller's post is kept as "my_post" on the guild,
 * the others' as "post_id" in their rows under "members", so changes go through SetPostOf, which
 * picks the right place. Set and Reject leave the master's post alone. A delegation only notes the
 * chosen player's id under "delegation", and while it stands Index shows the master's post as not
 * settable.
 */
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// A post has one holder. Its assignment's id, which "/guild_post/set" sends back, is the post's own id.

Json& MemberRow(Call& call, int userID) {
  // Also serves as a plain membership check where the result is dropped. The caller's own post is
  // not kept in these rows, so handlers test for the caller's id before they come here.
  Json* member = FindRow(GuildWorld::Own(call)["members"], {{"user_id", userID}});
  if (!member) Refuse("そのプレイヤーはギルドにいません。");
  return *member;
}

void RequireMaster(Call& call) {
  if (GuildWorld::Own(call).value("my_post", 0) != GuildWorld::MASTER_POST) Refuse("ギルドマスターのみ行えます。");
}

void SetPostOf(Call& call, int userID, int postID) {
  Json& guild = GuildWorld::Own(call);
  if (userID == call.account.Id()) {
    guild["my_post"] = postID;
  } else {
    MemberRow(call, userID)["post_id"] = postID;
  }
}

void Index(Call& call) {
  Json& guild = GuildWorld::Own(call);
  const Json members = GuildWorld::Members(call, guild, call.account.Id());
  Json posts = Json::array();
  for (const Json& row : call.master.Rows("m_guild_post")) {
    const int postID = row.at("id");
    // A post that nobody holds is sent with a "user_id" of 0.
    const Json* holder = FindRow(members, {{"post_id", postID}});
    const bool pending = postID == GuildWorld::MASTER_POST && guild.value("delegation", 0) != 0;
    posts.push_back({{"id", postID},
                     {"post_id", postID},
                     {"user_id", holder ? holder->at("user_id") : Json(0)},
                     {"can_set", !pending}});
  }
  call.reply["guild_posts"] = posts;
}

void Set(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::POST);
  const int postID = call.master.Get("m_guild_post", call.request.Int("id")).at("id");
  const int userID = call.request.Int("user_id");
  const Json& guild = GuildWorld::Own(call);
  if (postID == GuildWorld::MASTER_POST) Refuse("ギルドマスターは委任でのみ交代できます。");
  if (GuildWorld::PostOf(guild, userID, call.account.Id()) == GuildWorld::MASTER_POST) {
    Refuse("ギルドマスターの役職は変更できません。");
  }
  // Comes before the loop, so that a refusal leaves the former holder's post as it was.
  if (userID != call.account.Id()) MemberRow(call, userID);
  // The post's former holder gives it up.
  for (const Json& member : GuildWorld::Members(call, guild, call.account.Id())) {
    if (member.at("post_id") == postID) SetPostOf(call, member.at("user_id"), 0);
  }
  // Overwrites whatever post the player had, which falls vacant. One who already held this post
  // loses it in the loop and gets it back here.
  SetPostOf(call, userID, postID);
}

void Reject(Call& call) {
  GuildWorld::RequireAuthority(call, EGuildPostCategory::POST);
  const int userID = call.request.Int("user_id");
  if (GuildWorld::PostOf(GuildWorld::Own(call), userID, call.account.Id()) == GuildWorld::MASTER_POST) {
    Refuse("ギルドマスターの役職は外せません。");
  }
  if (userID != call.account.Id()) MemberRow(call, userID);
  SetPostOf(call, userID, 0);
}

void DoMasterDelegation(Call& call) {
  RequireMaster(call);
  const int userID = call.request.Int("user_id");
  if (userID == call.account.Id()) Refuse("自分には委任できません。");
  MemberRow(call, userID);
  // A second request replaces the first choice; no post changes hands here.
  GuildWorld::Own(call)["delegation"] = userID;
}

void CancelMasterDelegation(Call& call) {
  RequireMaster(call);
  Json& guild = GuildWorld::Own(call);
  if (guild.value("delegation", 0) == 0) Refuse("委任申請はありません。");
  guild.erase("delegation");
}

const Routes ROUTES = {{"/guild_post/index", Index},
                       {"/guild_post/set", Set},
                       {"/guild_post/reject", Reject},
                       {"/guild_post/do_master_delegation", DoMasterDelegation},
                       {"/guild_post/cancel_master_delegation", CancelMasterDelegation}};

}  // namespace
}  // namespace VL::Sandbox
