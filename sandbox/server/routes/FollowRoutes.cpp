/*
 * Answers the requests about other players: their profile, their titles, a search by id, and the
 * list of those whom the account follows. Lookups go through FindPlayer, which brings accounts and
 * made-up players into one form, so that the handlers need not tell them apart.
 * ObstacleToFollowing judges whether a player can be followed, for the replies as well as for
 * Follow itself. Only Follow and Unfollow change the account, and only its "follows".
 */
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// Other players are the other accounts of this sandbox, and the made-up ones of "players.json". An account keeps the
// ids of those whom it follows under "follows".

constexpr std::size_t MAX_FOLLOWS = 50;
// Levels 10 and 20 make a total power of 30 * 85 = 2550.
constexpr int POWER_PER_LEVEL = 85;

// Search sends these to the client as numbers, NONE as 0 to TOO_MANY as 3, so their order must
// stay.
enum Obstacle { NONE, ONESELF, FOLLOWED, TOO_MANY };

/// In the form of the made-up players.
Json Describe(const Account& account) {
  int levels = 0;
  for (const Json& character : account.Table("user_character")) levels += character.at("lv").get<int>();
  // A copy, so the fields added below do not end up in the account's own status.
  Json player = account.Status();
  player["total_power"] = levels * POWER_PER_LEVEL;
  player["title_ids"] = account.Table("title_ids");
  player["guild"] = account["guild"];
  player["wins"] = account["arena_wins"];
  return player;
}

/// Null for an id that is nobody's.
Json FindPlayer(const Call& call, int id) {
  // An account goes before a made-up player of the same id.
  if (const auto found = call.allAccounts.find(id); found != call.allAccounts.end()) return Describe(found->second);
  const Json* player = call.master.Find("players", id);
  return player ? *player : Json();
}

Json RequestedPlayer(const Call& call) {
  Json player = FindPlayer(call, call.request.Int("user_id"));
  if (player.is_null()) Refuse("プレイヤーが見つかりません。");
  return player;
}

Json PublicStatus(const Json& player) {
  Json status = {{"name", SafeLoad<std::string>(player, "name")},
                 {"comment", SafeLoad<std::string>(player, "comment")}};
  for (const char* key : {"id", "favorite_character_id", "title_id"}) status[key] = SafeLoad<int>(player, key);
  return status;
}

std::string LastLogin(const Call& call, const Json& player) {
  return call.now.AddHours(-SafeLoad<int>(player, "hours_away")).ToString("yyyy/MM/dd HH:mm");
}

// The order of the checks matters: a player already followed is FOLLOWED even when the list is
// full. With 49 follows another one fits, with 50 it is TOO_MANY.
Obstacle ObstacleToFollowing(const Call& call, int id) {
  const Json& follows = call.account.Table("follows");
  if (id == call.account.Id()) return ONESELF;
  if (std::ranges::count(follows, Json(id)) > 0) return FOLLOWED;
  return follows.size() < MAX_FOLLOWS ? NONE : TOO_MANY;
}

void Profile(Call& call) {
  const Json player = RequestedPlayer(call);
  call.reply["user_status"] = PublicStatus(player);
  if (!IsEmpty(player, "guild")) call.reply["guild"] = player.at("guild");
  call.reply["total_power"] = player.at("total_power");
  call.reply["total_win_count"] = SafeLoad<int>(player, "wins");
  call.reply["title_count"] = player.at("title_ids").size();
  call.reply["can_follow"] = ObstacleToFollowing(call, player.at("id")) == FOLLOWED ? 0 : 1;
  call.reply["can_invite_request"] = 0;
}

void Titles(Call& call) { call.reply["title_ids"] = RequestedPlayer(call).at("title_ids"); }

void Search(Call& call) {
  const Json player = FindPlayer(call, call.request.Int("user_id"));
  // An unknown id is no error in a search: the reply just stays without a player.
  if (player.is_null()) return;
  const Obstacle obstacle = ObstacleToFollowing(call, player.at("id"));
  call.reply["user_status"] = PublicStatus(player);
  call.reply["total_power"] = player.at("total_power");
  call.reply["last_login"] = LastLogin(call, player);
  call.reply["can_follow"] = obstacle == NONE || obstacle == FOLLOWED;
  call.reply["reason"] = static_cast<int>(obstacle);
}

void FollowList(Call& call) {
  Json list = Json::array();
  for (const int id : call.account.Table("follows")) {
    const Json player = FindPlayer(call, id);
    // An id that no longer leads to a player is left out of the reply but stays in "follows",
    // where it still counts towards MAX_FOLLOWS.
    if (player.is_null()) continue;
    list.push_back({{"user_id", id},
                    {"name", SafeLoad<std::string>(player, "name")},
                    {"favorite_character_id", SafeLoad<int>(player, "favorite_character_id")},
                    {"total_power", player.at("total_power")},
                    {"last_login", LastLogin(call, player)}});
  }
  call.reply["follow_list"] = list;
}

void Follow(Call& call) {
  const int id = RequestedPlayer(call).at("id");
  switch (ObstacleToFollowing(call, id)) {
    case NONE: return call.account.Table("follows").push_back(id);
    // Following someone twice succeeds without a second entry, which keeps the ids in "follows"
    // unique.
    case FOLLOWED: return;
    case ONESELF: Refuse("自分自身はフォローできません。");
    case TOO_MANY: Refuse("これ以上フォローできません。");
  }
}

// Works on the id alone, without looking up the player, so an id that is nobody's any more can be
// removed too. An id that is not followed changes nothing.
void Unfollow(Call& call) {
  std::erase(call.account.Table("follows").get_ref<Json::array_t&>(), Json(call.request.Int("user_id")));
}

const Routes ROUTES = {{"/user/index", Profile},   {"/user/title", Titles},
                       {"/user/search", Search},   {"/friend/follow_list", FollowList},
                       {"/friend/follow", Follow}, {"/friend/unfollow", Unfollow}};

}  // namespace

}  // namespace VL::Sandbox
