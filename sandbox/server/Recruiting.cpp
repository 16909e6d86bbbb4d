/*
 * Decides whether guild moves are open and builds the listings that guilds and players see of each
 * other. A regulation is plain JSON that can be put in a reply or handed to RequireOpen, which
 * turns a closed one into a refusal. BoardSheet supplies the sheet that PlayerListing completes
 * with the player's details, and Page cuts a finished list of matches into the reply. The date
 * functions keep a map per list in the account, keyed by guild id as text.
 */
#include "sandbox/server/Recruiting.h"

#include "base/DictionaryExtension.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Refusal.h"

namespace VL::Sandbox::Recruiting {
namespace {

constexpr double HOURS_BEFORE_MOVING = 24;
constexpr char ARENA_MESSAGE[] = "アリーナ開催中はギルドへの加入や勧誘ができません。";
constexpr char MOVING_MESSAGE[] = "脱退後、24時間経つまで移籍することはできません。";

Json Regulation(bool isClosed, const char* message) {
  return {{"move_limitation", isClosed ? 1 : 0}, {"regulation_message", isClosed ? message : ""}};
}

// Without a text date the player has not left a guild. At exactly 24 hours the wait is over, as
// the comparison is strict.
bool HasLeftLately(const Call& call) {
  const Json& leftAt = call.account["guild_left_at"];
  return leftAt.is_string() && DateTime::Parse(leftAt.get<std::string>()).AddHours(HOURS_BEFORE_MOVING) > call.now;
}

// Accepts a boolean or a number and returns 0 or 1; an absent flag is 0.
int Flag(const Json& sheet, const char* flag) {
  const Json& value = sheet.contains(flag) ? sheet.at(flag) : Json(0);
  return value.is_boolean() ? value.get<bool>() : value.get<int>() != 0;
}

}  // namespace

bool IsArenaOn(const Call& call) {
  const TimeSpan time = call.now.TimeOfDay();
  for (const Json& row : call.master.Rows("m_gvg_entry")) {
    const DateTime begin = DateTime::Parse(row.at("begin_at").get<std::string>());
    const DateTime end = DateTime::Parse(row.at("end_at").get<std::string>());
    // Only the time of day counts, so a row applies every day whatever its date. The end is
    // exclusive, and a row matches only if it begins and ends within one day.
    if (begin.TimeOfDay() <= time && time < end.TimeOfDay()) return true;
  }
  return false;
}

Json GuildRegulation(const Call& call) { return Regulation(IsArenaOn(call), ARENA_MESSAGE); }

Json PlayerRegulation(const Call& call) {
  // The arena comes first, so its message wins when both limits apply.
  if (IsArenaOn(call)) return Regulation(true, ARENA_MESSAGE);
  return Regulation(HasLeftLately(call), MOVING_MESSAGE);
}

void RequireOpen(const Json& regulation) {
  if (regulation.at("move_limitation") != 0) Refuse(regulation.at("regulation_message").get<std::string>());
}

std::array<bool, 3> RequestedEntries(const Call& call) {
  const Json& rows = call.master.Rows("m_gvg_entry");
  std::array<bool, 3> flags{};
  for (const char* key : {"entry_1", "entry_2", "entry_3"}) {
    if (!call.request.Has(key)) continue;
    const int id = call.request.Int(key);
    bool known = false;
    for (size_t row = 0; row < rows.size() && row < flags.size(); ++row) {
      // The flag's place is the row's position, not the key's number: entry_1 holding the third
      // row's id sets flags[2]. An id beyond the first three rows is refused as unknown.
      if (rows[row].at("id") == id) flags[row] = known = true;
    }
    if (!known) Refuse("存在しない開催時間です。");
  }
  return flags;
}

Json BoardSheet(const Call& call, int userID) {
  const auto account = call.allAccounts.find(userID);
  if (userID == call.account.Id() || account != call.allAccounts.end()) {
    // The player's own account is taken from call.account even if allAccounts has an entry too;
    // the iterator is read only when it was found.
    const Account& owner = userID == call.account.Id() ? call.account : account->second;
    // A real player who is off the board ends here with null, without a look at the made-up rows.
    if (!owner["on_scout_board"].is_boolean() || !owner["on_scout_board"].get<bool>()) return {};
    Json sheet = owner["scout_sheet"];
    const Json& at = owner["scout_board_at"];
    sheet["created_at"] = at.is_string() ? at.get<std::string>() : call.now.ToString();
    return sheet;
  }
  const Json* row = call.master.Find("scout_board", {{"user_id", userID}});
  if (!row) return {};
  Json sheet = *row;
  // The date is counted back from now, so a row with hours_ago 5 is always five hours old.
  sheet["created_at"] = call.now.AddHours(-row->value("hours_ago", 0)).ToString();
  return sheet;
}

Json PlayerListing(const Call& call, int userID, const Json& board) {
  // A null sheet becomes an empty object, so a player who is not on the board can still be listed,
  // with default values.
  const Json sheet = board.is_object() ? board : Json::object();
  const Json player = GuildWorld::Player(call, userID);
  // Null tells the caller that the player is unknown.
  if (player.is_null()) return {};
  Json listing = {{"user_id", userID},
                  {"name", player.at("name")},
                  {"leader_character_id", player.at("favorite_character_id")},
                  {"total_power", player.at("total_power")},
                  {"activity", sheet.value("activity", 0)},
                  {"style", sheet.value("style", 0)},
                  {"role", sheet.value("role", 0)},
                  {"comment", sheet.value("comment", "")}};
  for (const char* flag : ENTRY_FLAGS) listing[flag] = Flag(sheet, flag);
  return listing;
}

Json GuildListing(const Call& call, const Json& guild, const std::string& createdAt) {
  const Json& recruit = guild.at("recruit");
  Json listing = {{"guild_id", guild.at("id")},
                  {"name", guild.at("name")},
                  {"lv", guild.at("lv")},
                  {"rank", guild.at("rank")},
                  {"mood", recruit.value("mood", 0)},
                  {"experience", recruit.value("experience", 1)},
                  {"role", recruit.value("role", 0)},
                  {"auto_join", recruit.value("auto_join", 0)},
                  {"comment", recruit.value("comment", "")},
                  {"created_at", createdAt},
                  {"updated_at", createdAt}};
  for (const char* flag : ENTRY_FLAGS) listing[flag] = Flag(recruit, flag);
  // The master speaks for the guild; a guild whose master is the player's own account shows them.
  int masterID = 0;
  for (const Json& member : guild.at("members")) {
    if (member.value("post_id", 0) == GuildWorld::MASTER_POST) masterID = member.at("user_id");
  }
  // A guild without a marked master is represented by its first member. With no members the id
  // stays 0 and the name is empty.
  if (masterID == 0 && !guild.at("members").empty()) masterID = guild.at("members").at(0).at("user_id");
  const Json master = masterID == 0 ? Json() : GuildWorld::Player(call, masterID);
  listing["user_id"] = masterID;
  listing["user_name"] = master.is_null() ? Json("") : master.at("name");
  listing["favorite_character_id"] = master.is_null() ? Json(0) : master.at("favorite_character_id");
  return listing;
}

std::string DateOf(const Call& call, const char* dates, int guildID) {
  const Json& kept = call.account[dates];
  const std::string key = std::to_string(guildID);
  // Falls back to now when the map or the entry is absent.
  return kept.is_object() && kept.contains(key) ? kept.at(key).get<std::string>() : call.now.ToString();
}

void SetDate(Call& call, const char* dates, int guildID) {
  Json& kept = call.account[dates];
  // The first date of a list creates its map.
  if (!kept.is_object()) kept = Json::object();
  kept[std::to_string(guildID)] = call.now.ToString();
}

void ForgetDate(Call& call, const char* dates, int guildID) {
  Json& kept = call.account[dates];
  if (kept.is_object()) kept.erase(std::to_string(guildID));
}

void Page(Call& call, const Json& matches, const char* key) {
  const int page = call.request.Int("page");
  // Also guards the unsigned arithmetic below, where page 0 would wrap to a huge index.
  if (page < 1) Refuse("ページが正しくありません。");
  const size_t first = static_cast<size_t>(page - 1) * PAGE_SIZE;
  Json entries = Json::array();
  // The bound is inclusive on purpose, to add the first entry of the next page. With 45 matches,
  // page 2 holds indexes 20 to 40 and is_next is true; page 3 holds the last five. A page past the
  // end is empty.
  for (size_t i = first; i < matches.size() && i <= first + PAGE_SIZE; ++i) entries.push_back(matches[i]);
  call.reply[key] = entries;
  call.reply["is_next"] = matches.size() > first + PAGE_SIZE;
}

}  // namespace VL::Sandbox::Recruiting
