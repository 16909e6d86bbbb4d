/*
 * Answers who belongs to which guild, and how replies show it, from the caller's working account,
 * the other accounts as they were before the request, and the master rows. Find tries them in that
 * order, so accounts take precedence over sample data. A change of guild replaces "my_guild" whole
 * and then calls Publish, which copies from it; the other order would publish the old guild. In
 * their own guild the caller is kept in the "my_" fields and not in "members", and the member list
 * and post lookup rely on that.
 */
#include "sandbox/server/GuildWorld.h"

#include <algorithm>

#include "base/DictionaryExtension.h"
#include "sandbox/server/Refusal.h"

namespace VL::Sandbox::GuildWorld {
namespace {

// Account 7's own guild gets id 1000007, so the id follows from the account alone.
constexpr int SOLO_GUILD_BASE = 1000000;
constexpr int SOLO_MAX_MEMBER = 30;
constexpr int POWER_PER_LEVEL = 85;
/// The guardians of the sample game, ids 1 and up, that the sample battles were fought with.
constexpr int GUARDIANS = 4;

const Json* MadeUp(const Call& call, int guildID) { return call.master.Find("guilds", guildID); }

// Only builds the record; storing and publishing it is left to the caller. "members" starts empty
// because the player's place is in the "my_" fields.
Json SoloGuild(const Call& call) {
  const std::string name = SafeLoad<std::string>(call.account.Status(), "name");
  return {{"id", SOLO_GUILD_BASE + call.account.Id()},
          {"name", (name.empty() ? std::string("ななし") : name) + "のギルド"},
          {"lv", 1},
          {"rank", 1},
          {"title_id", 0},
          {"max_member", SOLO_MAX_MEMBER},
          {"title_ids", Json::array()},
          {"total_win_count", 0},
          {"is_recruiting", false},
          {"recruit", {{"mood", 0}, {"experience", 1}, {"role", 0}, {"auto_join", 0}, {"comment", ""}}},
          {"members", Json::array()},
          {"records", Json::array()},
          {"my_post", MASTER_POST},
          {"my_role", 1},
          {"my_role_request", 0}};
}

/// Another account's guild, with that account among its members.
Json SeenFrom(const Account& owner) {
  // This is a copy, so the other account stays unchanged. Its owner is added as an ordinary member
  // entry, since their own record does not list them.
  Json guild = owner["my_guild"];
  guild["members"].push_back({{"user_id", owner.Id()},
                              {"post_id", guild.value("my_post", 0)},
                              {"role", guild.value("my_role", 1)},
                              {"role_request", guild.value("my_role_request", 0)}});
  return guild;
}

}  // namespace

Json& Own(Call& call) {
  Json& guild = call.account["my_guild"];
  if (guild.is_null()) {
    // Stored before Publish runs, because Publish reads the guild from the account.
    guild = SoloGuild(call);
    Publish(call);
  }
  return guild;
}

Json Find(const Call& call, int guildID) {
  const Json& own = call.account["my_guild"];
  if (own.is_object() && own.at("id") == guildID) return own;
  for (const auto& [id, account] : call.allAccounts) {
    const Json& theirs = account["my_guild"];
    // The map also holds the caller as they were before this request. Without the id check, a
    // guild they have just left could still be found through that old state.
    if (id != call.account.Id() && theirs.is_object() && theirs.at("id") == guildID) return SeenFrom(account);
  }
  const Json* row = MadeUp(call, guildID);
  if (!row) return {};
  // Copied because the filter below changes the member list and the master row must stay as it is.
  Json guild = *row;
  // Whoever has moved into a made-up guild, or out of it, is seen where they are now.
  EraseIf(guild["members"], [&](const Json& member) {
    // By now no account's "my_guild" has been found to be this guild, so a listed member who has
    // an account is not in it. The caller is tested separately, as their working copy is what
    // counts.
    const int userID = member.at("user_id");
    if (userID == call.account.Id()) return true;
    const auto account = call.allAccounts.find(userID);
    return account != call.allAccounts.end();
  });
  for (const auto& [id, account] : call.allAccounts) {
    if (id == call.account.Id()) continue;
    const Json& theirs = account["my_guild"];
    if (theirs.is_object() && theirs.at("id") == guildID) return SeenFrom(account);
  }
  return guild;
}

Json Get(const Call& call, int guildID) {
  Json guild = Find(call, guildID);
  if (guild.is_null()) Refuse("ギルドが見つかりません。");
  return guild;
}

Json Player(const Call& call, int userID) {
  // The caller is read from the working copy, so a name changed in this request shows at once. The
  // map entry is used only for other users, where the condition has proved that it exists.
  if (const auto found = call.allAccounts.find(userID);
      found != call.allAccounts.end() || userID == call.account.Id()) {
    const Account& account = userID == call.account.Id() ? call.account : found->second;
    // Power is derived from the summed character levels: levels 10 and 20 give 30 * 85 = 2550.
    int levels = 0;
    for (const Json& character : account.Table("user_character")) levels += character.at("lv").get<int>();
    const Json& status = account.Status();
    return {{"name", SafeLoad<std::string>(status, "name")},
            {"favorite_character_id", SafeLoad<int>(status, "favorite_character_id")},
            {"total_power", levels * POWER_PER_LEVEL},
            {"hours_away", 0}};
  }
  const Json* row = call.master.Find("players", userID);
  if (!row) return {};
  return {{"name", row->at("name")},
          {"favorite_character_id", row->at("favorite_character_id")},
          {"total_power", row->at("total_power")},
          {"hours_away", row->at("hours_away")}};
}

// Counts back from the call's time: 5 hours away at 14:30 gives 09:30 on the same day.
std::string LastLogin(const Call& call, int hoursAway) {
  return call.now.AddHours(-hoursAway).ToString("yyyy/MM/dd HH:mm");
}

Json Members(const Call& call, const Json& guild, int ownerID) {
  Json members = Json::array();
  const auto add = [&](int userID, int post, int role, int request) {
    const Json player = Player(call, userID);
    // An id with neither an account nor a master row is left out, so the list can be shorter than
    // "members".
    if (player.is_null()) return;
    const std::string login = LastLogin(call, player.at("hours_away"));
    members.push_back({{"user_id", userID},
                       {"leader_character_id", player.at("favorite_character_id")},
                       {"name", player.at("name")},
                       {"total_power", player.at("total_power")},
                       {"role_request", request},
                       {"post_id", post},
                       {"last_login", login},
                       {"last_guild_login", login},
                       {"role", role}});
  };
  // Pass 0 for a guild that is not the owner's; otherwise the owner comes first, with the place
  // taken from the "my_" fields.
  if (ownerID != 0) {
    add(ownerID, guild.value("my_post", 0), guild.value("my_role", 1), guild.value("my_role_request", 0));
  }
  for (const Json& member : guild.at("members")) {
    add(member.at("user_id"), member.value("post_id", 0), member.value("role", 1), member.value("role_request", 0));
  }
  return members;
}

int PostOf(const Json& guild, int userID, int ownID) {
  // The player's own post has to be read here, since "members" does not list them.
  if (userID == ownID) return guild.value("my_post", 0);
  const Json* member = FindRow(guild.at("members"), {{"user_id", userID}});
  return member ? member->value("post_id", 0) : 0;
}

bool HasAuthority(const Call& call, int postID, EGuildPostCategory category) {
  // The mere presence of a row for this post and category grants the right; a post without rows
  // may do nothing.
  return call.master.Find("m_guild_authority", {{"post_id", postID}, {"category", static_cast<int>(category)}});
}

void RequireAuthority(Call& call, EGuildPostCategory category) {
  // A player without a guild gets one made here, and is then judged by its master post.
  if (!HasAuthority(call, Own(call).value("my_post", 0), category)) Refuse("この操作を行う権限がありません。");
}

int MemberCount(const Json& guild) {
  return static_cast<int>(guild.at("members").size()) + (guild.contains("my_post") ? 1 : 0);
}

void LeaveOwn(Call& call) {
  call.account["my_guild"] = SoloGuild(call);
  Publish(call);
}

void Join(Call& call, Json guild) {
  Json& members = guild["members"];
  // A guild seen beforehand may still list the player. Left in, that entry would show them twice
  // beside the "my_" fields.
  EraseIf(members, [&](const Json& member) { return member.at("user_id") == call.account.Id(); });
  guild["my_post"] = 0;
  guild["my_role"] = 1;
  guild["my_role_request"] = 0;
  // Requests and invites for this player are settled by joining; those of other users stay.
  for (const char* pending : {"join_requests", "invites"}) {
    if (guild.contains(pending)) {
      EraseIf(guild[pending], [&](const Json& entry) { return entry.at("user_id") == call.account.Id(); });
    }
  }
  call.account["my_guild"] = std::move(guild);
  // The player's own list of requests is emptied too, including those to other guilds.
  call.account["guild_join_requests"] = Json::array();
  Publish(call);
}

// Needs "my_guild" to be set. The copy does not follow later changes, so a new name or rank shows
// only after another call.
void Publish(Call& call) {
  const Json& guild = call.account["my_guild"];
  call.account["guild"] = {{"id", guild.at("id")}, {"name", guild.at("name")}, {"rank", guild.at("rank")}};
}

Json Summary(const Json& guild) {
  Json summary;
  for (const char* key : {"id", "name", "lv", "rank", "title_id", "max_member"}) summary[key] = guild.at(key);
  return summary;
}

Json Recruit(const Json& guild) {
  Json recruit = guild.at("recruit");
  // Flags go out as 1 or 0, and a missing one counts as 0.
  for (const char* entry : {"entry_12", "entry_21", "entry_23"}) recruit[entry] = recruit.value(entry, false) ? 1 : 0;
  return recruit;
}

Json BattleRecords(const Call& call, const Json& guild) {
  const auto side = [&](const Json& of) {
    const Json& members = of.at("members");
    // Character 102 fills in when the guild lists no members or its first one is unknown.
    int leader = members.empty() ? 102 : 0;
    if (!members.empty()) {
      const Json player = Player(call, members.at(0).at("user_id"));
      leader = player.is_null() ? 102 : player.at("favorite_character_id").get<int>();
    }
    return Json{{"id", of.at("id")}, {"name", of.at("name")}, {"title_id", of.at("title_id")},
                {"lv", of.at("lv")}, {"rank", of.at("rank")}, {"leader_character_id", leader}};
  };
  Json records = Json::array();
  for (const Json& record : guild.value("records", Json::array())) {
    const Json rival = Find(call, record.at("rival_id"));
    // A battle whose rival can no longer be found is dropped from the history.
    if (rival.is_null()) continue;
    // Turns a result told from this guild's side into the winner's id; anything but "win" or
    // "lose" gives 0.
    const auto winner = [&](const std::string& result) {
      return result == "win" ? guild.at("id") : result == "lose" ? rival.at("id") : Json(0);
    };
    // A battle fought in the sandbox keeps its date and its rounds; the sample ones are dated from today.
    Json details = record.value("details", Json::array());
    if (!record.contains("details")) {
      // Each guild sends its guardians in turn, so that both sides of a battle tell the same story.
      const auto guardian = [](const Json& of, int round) { return 1 + (of.at("id").get<int>() + round) % GUARDIANS; };
      // The guardian follows from guild id and round: guild 5 sends 1 + (5 + 0) % 4 = 2, then 3,
      // 4, 1. Periods run 600, 645, 690 and so on.
      int round = 0;
      for (const Json& result : record.at("rounds")) {
        details.push_back({{"period", 600 + 45 * round},
                           {"result", winner(result)},
                           {"guardian_id_a", guardian(guild, round)},
                           {"guardian_id_b", guardian(rival, round)}});
        ++round;
      }
    }
    // A sample with "days_ago" 2, read on 10 May, is dated 8 May at 21:00:00.
    const Json date = record.contains("date")
                          ? record.at("date")
                          : Json(call.now.AddDays(-record.at("days_ago").get<int>()).ToString("yyyy-MM-dd 21:00:00"));
    records.push_back({{"guild", side(guild)},
                       {"rival_guild", side(rival)},
                       {"match_id", record.at("match_id")},
                       {"result", winner(record.at("result"))},
                       {"date", date},
                       {"details", details}});
  }
  return records;
}

}  // namespace VL::Sandbox::GuildWorld
