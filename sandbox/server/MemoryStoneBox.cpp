/*
 * Keeps the box of memory stone pieces in the guild's JSON and the player's daily counts in the
 * account. Box settles written sample entries into their stored form each time it is called, and
 * Expire and other callers reach the entries through it.
 */
#include "sandbox/server/MemoryStoneBox.h"

#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Rewards.h"

namespace VL::Sandbox::MemoryStoneBox {
namespace {

constexpr char DAY_FORMAT[] = "yyyy-MM-dd";
const TimeSpan LIFETIME = TimeSpan::FromHours(24);

std::string NameOf(const Call& call, int userID) {
  const Json player = GuildWorld::Player(call, userID);
  return player.is_null() ? std::string() : player.at("name").get<std::string>();
}

/// Gives written sample entries their ids, owners and times.
void Settle(Call& call, Json& entries, const char* timeColumn) {
  const bool isWaiting = std::string_view(timeColumn) == "created_at";
  if (!entries.is_array()) entries = Json::array();
  int next = NextId(entries);
  for (Json& entry : entries) {
    if (entry.value("mine", false)) entry["user_id"] = call.account.Id();
    if (entry.value("taken_by_me", false)) entry["user_id_take"] = call.account.Id();
    entry.erase("mine");
    entry.erase("taken_by_me");
    if (entry.contains("hours_ago")) {
      const DateTime at = call.now.AddHours(-entry.at("hours_ago").get<double>());
      entry[timeColumn] = at.ToString();
      // Only waiting entries get an expiry, not the history. A piece written as 5 hours old has 19
      // of its 24 hours left.
      if (isWaiting && !entry.contains("expire_at")) entry["expire_at"] = (at + LIFETIME).ToString();
      entry.erase("hours_ago");
    }
    if (!entry.contains("id")) entry["id"] = next++;
  }
}

}  // namespace

Json& Box(Call& call) {
  Json& box = GuildWorld::Own(call)["memory_box"];
  if (!box.is_object()) box = Json::object();
  Settle(call, box["entries"], "created_at");
  Settle(call, box["history"], "updated_at");
  return box;
}

Json& Counts(Call& call) {
  Json& counts = call.account["memory_box_counts"];
  const std::string today = call.now.ToString(DAY_FORMAT);
  const auto day = DateTime::TryParse(counts.is_object() ? counts.value("day", "") : "");
  // Any stored day but today, or one that cannot be parsed, sets both counts back to 0.
  if (!day || day->ToString(DAY_FORMAT) != today) counts = {{"day", today}, {"give", 0}, {"take", 0}};
  return counts;
}

void Expire(Call& call) {
  Json& entries = Box(call)["entries"];
  GuildWorld::EraseIf(entries, [&](const Json& entry) {
    // An entry that expires exactly now is already removed.
    if (DateTime::Parse(entry.at("expire_at").get<std::string>()) > call.now) return false;
    // Only the calling player's account is at hand, so another member's expired piece is removed
    // without a credit.
    if (entry.at("user_id") == call.account.Id()) {
      AddTo(call.account.FindOrAdd("user_memory_stone", {{"quest_chapter_id", entry.at("quest_chapter_id")}}),
            "amount_fragment_give", 1);
    }
    return true;
  });
}

Json Shown(Call& call, const Json& entry) {
  // The changes go to a copy: the stored entry keeps "seen" and does not gain the names.
  Json shown = entry;
  shown.erase("seen");
  shown["guild_id"] = GuildWorld::Own(call).at("id");
  shown["name"] = NameOf(call, entry.at("user_id"));
  if (entry.contains("user_id_take")) shown["name_take"] = NameOf(call, entry.at("user_id_take"));
  return shown;
}

}  // namespace VL::Sandbox::MemoryStoneBox
