/*
 * Answers two requests about the guild battles already fought: a guild's list of records, and the
 * action log of one round of the player's own battle. The log is not read from storage. It is
 * computed on each call from the match number, the round and the line's index, which pick the
 * actor, the target, the deed and the amount from the two guilds' member lists.
 */
#include <array>

#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// The action logs of past battles are written from the battle's record: the same lines for the same battle and round.

constexpr int LINES_PER_ROUND = 26;

void Records(Call& call) {
  const Json& own = GuildWorld::Own(call);
  const int guildID = call.request.Int("guild_id");
  // The player's own guild is taken from the account; any other is looked up by its number.
  const Json guild = guildID == own.at("id") ? own : GuildWorld::Get(call, guildID);
  call.reply["guild_battle_records"] = GuildWorld::BattleRecords(call, guild);
  call.reply["is_my_guild"] = guildID == own.at("id");
}

// Looks only among the own guild's records, so a match of other guilds is refused. The reference
// points into the guild's stored rows.
const Json& OwnRecord(Call& call, int matchID) {
  const Json* record = FindRow(GuildWorld::Own(call)["records"], {{"match_id", matchID}});
  if (!record) Refuse("この対戦の記録はありません。");
  return *record;
}

void ActionLog(Call& call) {
  const int matchID = call.request.Int("match_id");
  const int round = call.request.Int("round_no");
  if (round < 1 || round > 3) Refuse("その回戦はありません。");
  const Json& guild = GuildWorld::Own(call);
  const Json& record = OwnRecord(call, matchID);
  const Json rival = GuildWorld::Get(call, record.at("rival_id"));
  const Json ours = GuildWorld::Members(call, guild, call.account.Id());
  const Json theirs = GuildWorld::Members(call, rival, 0);
  static constexpr std::array<const char*, 6> DEEDS = {"{0}の攻撃！ {1}に{2}のダメージ！",
                                                       "{0}がスキルを発動！ 味方の攻撃力が上がった！",
                                                       "{0}が{1}の攻撃を防いだ！",
                                                       "{0}のデュナミス覚醒！ {1}に{2}のダメージ！",
                                                       "{0}が回復スキルを使った！ HPが{2}回復！",
                                                       "{0}がガーディアンに{2}のダメージ！"};
  Json lines = Json::array();
  // A record without a date counts back from today: formatting to the day drops the time, and 21
  // hours are added to midnight.
  const DateTime begin =
      record.contains("date")
          ? DateTime::Parse(record.at("date").get<std::string>())
          : DateTime::Parse(call.now.AddDays(-record.at("days_ago").get<int>()).ToString("yyyy-MM-dd")).AddHours(21);
  // Rounds start a quarter of an hour apart, so round 3 begins 30 minutes in.
  const DateTime start = begin.AddHours((round - 1) * 0.25);
  for (int i = 0; i < LINES_PER_ROUND; ++i) {
    const int seed = matchID * 31 + round * 7 + i * 13;
    const bool isOurs = (seed / 3) % 2 == 0;
    const Json& side = isOurs ? ours : theirs;
    const Json& other = isOurs ? theirs : ours;
    // Guards the remainders below against a size of zero. One empty guild leaves the whole log
    // empty.
    if (side.empty() || other.empty()) continue;
    const Json& actor = side.at(seed % side.size());
    const Json& target = other.at((seed / 5) % other.size());
    // Lines are 0.008 hours, or 28.8 seconds, apart; the last falls 12 minutes in, before the next
    // round.
    lines.push_back({{"user_id", actor.at("user_id")},
                     {"name", actor.at("name")},
                     {"character_id", actor.at("leader_character_id")},
                     {"skill_id", 0},
                     {"guild_id", isOurs ? guild.at("id") : rival.at("id")},
                     {"timestamp", start.AddHours(i * 0.008).ToString("HH:mm:ss")},
                     {"messages", Strings::Format(DEEDS.at(seed % DEEDS.size()), actor.at("name").get<std::string>(),
                                                  target.at("name").get<std::string>(), 400 + seed % 900)}});
  }
  call.reply["action_logs"] = lines;
}

const Routes ROUTES = {{"/guild_battle/record", Records}, {"/guild_battle/action_log", ActionLog}};

}  // namespace
}  // namespace VL::Sandbox
