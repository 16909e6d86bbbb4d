#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "sandbox/server/ArenaWorld.h"
#include "sandbox/server/Call.h"

namespace VL::Sandbox {

/// The live arena battle between the player's guild and the guild it was matched with, as the sandbox runs it. The
/// battle window of the match holds three rounds with an interval after each; the last interval runs to the window's
/// end. A round is won by the guild whose guardian has more of its health left. Everyone but the player acts on their
/// own while a round runs, so the field changes even when the player only watches.
///
/// The battle is kept in the account under "arena_battle": the battle field as the client receives it ("battle_field")
/// and the player's own state ("player": "st", "st_updated_at", "cool_time_end_at"). A new match makes it anew.
class ArenaBattle {
 public:
  static constexpr int ROUNDS = 3;
  static constexpr TimeSpan ROUND_TIME = TimeSpan(0, 5, 0);
  static constexpr TimeSpan INTERVAL_TIME = TimeSpan(0, 2, 0);
  /// The others act once in this while, the two guilds taking turns.
  static constexpr TimeSpan ACTION_GAP = TimeSpan(0, 0, 12);
  /// A guardian may not be called on at the start of a round.
  static constexpr int GUARDIAN_WAIT_SECONDS = 30;
  static constexpr int MAX_ST = 100;
  /// Regained every half second.
  static constexpr float ST_RECOVERY = 0.5f;
  static constexpr int MAX_DYNAMIS_GAUGE = 100;
  /// An attack chain breaks after this long.
  static constexpr int CHAIN_SECONDS = 30;

  /// An event to the player: its name and its arguments.
  using Event = std::pair<std::string, Json>;

  /// Refuses when the player's guild has no battle under way or coming.
  explicit ArenaBattle(Call& call);
  /// That battle of the player's guild, made anew when the account holds another.
  ArenaBattle(Call& call, const ArenaWorld::Battle& battle);

  /// The answer to joining and to asking for the battle field: the player's state, units and the whole field.
  Json Answer();
  /// Runs the battle up to now: the actions of the others and the rounds that have ended.
  std::vector<Event> Advance();
  /// When `Advance` next has something to do.
  DateTime NextDue() const;
  /// The player comes or goes; the others are told.
  Event SetOnline(bool isOnline);

  // For the handlers of the player's actions.

  Json& Field() { return _state["battle_field"]; }
  Json& Player() { return _state["player"]; }
  /// The guild of that id on the field; the rival's for any other id.
  Json& Guild(int guildID);
  Json& OwnGuild();
  Json& RivalGuild();
  /// Null for who is not on the field.
  Json* Member(int userID);
  /// Whether a round is being fought now.
  bool IsRoundOpen() const;
  /// The player's ST as it has grown since it was last spent.
  float StNow() const;
  void SetSt(float st);
  int OwnGuildID() const { return _ownGuildID; }

 private:
  void Build(int matchID);
  Json GuildOnField(const Json& guild, bool isOwn);
  Json PlayerOnField(const Json& guild);
  Json GuardiansOf(bool isOwn) const;
  Json GuardianOnField(const Json& entry, DateTime roundBegin) const;
  Json Units();
  DateTime RoundBegin(int round) const;
  DateTime RoundEnd(int round) const { return RoundBegin(round) + ROUND_TIME; }
  void SetRound(int round);
  Event EndRound();
  /// One of the others acts, of either guild by turns.
  void Act(DateTime at, std::vector<Event>& events);
  Json& ActingGuild(bool isOwn);

  Call& _call;
  Json& _state;
  int _ownGuildID = 0;
  int _rivalGuildID = 0;
  DateTime _begin;
  DateTime _end;
};

}  // namespace VL::Sandbox
