/*
 * Builds and runs a guild battle that lives as JSON in the account and moves forward when it is
 * asked to, not on a thread of its own. The constructor binds to the stored battle or builds a new
 * one when the match differs. Advance then catches the field up with the call's time: Act plays
 * the other members' turns, and EndRound scores a finished round and sets up the next. Answer and
 * the queries read that same field, so they show the present only after Advance has run.
 */
#include "sandbox/server/ArenaBattle.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/ArenaWorld.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Refusal.h"

namespace VL::Sandbox {
namespace {

constexpr int FRONT = 1;
constexpr int BACK = 2;
// Takes the place of a role in a skill result whose target is the guardian; such a result carries
// user id 0.
constexpr int GUARDIAN_TARGET = 99;
constexpr int MAX_FRONT = 5;
constexpr int BATTLE_BGM = 11;
/// Catching up after a long absence plays only the latest few actions.
constexpr int MOST_ACTIONS_AT_ONCE = 3;
constexpr int HP_EFFECT = 1;
/// The plain attack that everyone has.
constexpr int PLAIN_ATTACK = 11001001;

std::string Text(DateTime at) { return at.ToString(); }
// A value that is not text, such as null, gives a default DateTime instead of a parse error.
DateTime DateOf(const Json& value) {
  return value.is_string() ? DateTime::Parse(value.get<std::string>()) : DateTime();
}

/// Every member is led by a character with a dynamis: a made-up member's favourite, if it has one, else one of those
/// chosen by the member's id.
int LeaderOf(const Call& call, int favourite, int userID) {
  // A favourite that has a dynamis row wins outright. Otherwise the remainder of the id picks a
  // row, so the same member gets the same leader in each battle as long as the table stays as it
  // is: with 10 rows, user 1003 gets row 3. An empty table leaves the favourite, since a remainder
  // by zero is not possible.
  if (call.master.Find("m_dynamis", {{"character_id", favourite}})) return favourite;
  const Json& rows = call.master.Rows("m_dynamis");
  if (rows.empty()) return favourite;
  return rows[static_cast<size_t>(userID) % rows.size()].value("character_id", favourite);
}

/// A made-up member's statuses follow from their power, so that the strong stay strong.
void SetStatuses(Json& member, int power, int hp) {
  // Health is kept at 1 or more, so nobody enters the field already beaten. The divisions drop the
  // remainder: a power of 18000 gives attack 1000, defense 750, magic attack 900 and magic defense
  // 692.
  member["max_hp"] = member["hp"] = std::max(1, hp);
  member["attack"] = power / 18;
  member["defense"] = power / 24;
  member["magic_attack"] = power / 20;
  member["magic_defense"] = power / 26;
}

/// A party's statuses: its characters' health, and strength from their power, never below a made-up member's least.
Json PartyStatuses(Call& call, int leader, const std::vector<int>& members) {
  // The leader is counted on top of the listed members, so an empty list still gives the leader's
  // own strength.
  int hp = MaxHp(call, leader);
  int power = Power(call, leader);
  for (const int character : members) {
    hp += MaxHp(call, character);
    power += Power(call, character);
  }
  Json statuses = Json::object();
  // The two floors apply separately. A weak party ends up with at least 3000 health and, from a
  // power of 10000, attack 555 and defense 416.
  SetStatuses(statuses, std::max(power, 10000), std::max(hp, 3000));
  return statuses;
}

// Leaves out health and the four battle statuses; the caller has to add them with SetStatuses or
// PartyStatuses before the member can fight. Members start offline, and both timestamps start at
// the given time.
Json MemberOnField(int userID, const std::string& name, int role, int postID, int leader, DateTime since) {
  return {{"user_id", userID},
          {"user_name", name},
          {"role", role},
          {"post_id", postID},
          {"buff_attack", 0.0},
          {"buff_defense", 0.0},
          {"buff_magic_attack", 0.0},
          {"buff_magic_defense", 0.0},
          {"kill_num", 0},
          {"leader_character_id", leader},
          {"is_stun", 0},
          {"stun_begin_at", Text(since)},
          {"is_dynamis_mode", 0},
          {"status_ailments", Json::object()},
          {"is_entry", 1},
          {"is_online", 0},
          {"dynamis_gauge", 0},
          {"dynamis_gauge_updated_at", Text(since)},
          {"dynamis_clash_end_at", nullptr}};
}

/// Keeps at most five in the front; the rest fight from the back.
void LimitFront(Json& members) {
  // Goes by list order: the first five front members keep their place and later ones are moved
  // back. GuildOnField appends the player last, so a player who wants the front of a guild that
  // already has five there starts in the back.
  int front = 0;
  for (Json& member : members) {
    if (member["role"] != FRONT) continue;
    if (++front > MAX_FRONT) member["role"] = BACK;
  }
}

int StOf(const Call& call, int skillID) {
  // The cost at level 1, or 0 when the skill has no such row. SkillEntry falls back on it when the
  // learnt level has no row of its own.
  const Json* level = call.master.Find("m_skill_gvg_lv", {{"skill_gvg_id", skillID}, {"level", 1}});
  return level ? level->value("st", 0) : 0;
}

/// A skill with the level that its holder has learnt it to; a guardian's skills (no holder) are at level 1.
Json SkillEntry(const Call& call, int skillID, int characterID, const char* learnt = "user_character_skill_gvg") {
  // Character 0 stands for no holder and skips the lookup in the account. A holder without a row
  // for the skill counts as level 1 too, so an entry can be made for a skill that was never
  // learnt.
  const Json* row = characterID == 0
                        ? nullptr
                        : FindRow(call.account.Table(learnt), {{"character_id", characterID}, {"skill_id", skillID}});
  const int level = row ? row->value("lv", 1) : 1;
  const Json* cost = call.master.Find("m_skill_gvg_lv", {{"skill_gvg_id", skillID}, {"level", level}});
  return {{"skill_id", skillID},
          {"skill_level", level},
          {"use_count", 0},
          {"character_id", characterID},
          {"use_st", cost ? cost->value("st", 0) : StOf(call, skillID)}};
}

}  // namespace

namespace {

ArenaWorld::Battle CurrentOrRefuse(const Call& call) {
  const auto battle = ArenaWorld::CurrentBattle(call);
  // The dereference below relies on Refuse not returning.
  if (!battle) Refuse("参加できるバトルがありません。");
  return *battle;
}

}  // namespace

// The battle is looked up before any member is set, so a refusal leaves no half-made object and no
// change to the stored battle.
ArenaBattle::ArenaBattle(Call& call) : ArenaBattle(call, CurrentOrRefuse(call)) {}

// _state is a reference into the account, so each change to the field is a change to the stored
// battle, with no separate saving step here.
ArenaBattle::ArenaBattle(Call& call, const ArenaWorld::Battle& battle)
    : _call(call), _state(call.account["arena_battle"]) {
  _ownGuildID = GuildWorld::Own(call).value("id", 0);
  _rivalGuildID = battle.rivalID;
  _begin = battle.begin;
  _end = battle.end;
  // The guild ids and times above must be set first, because Build reads them. A stored battle
  // with the same match id is taken up as it stands; the type check comes first because value()
  // throws on anything but an object.
  if (!_state.is_object() || _state.value("match_id", 0) != battle.matchID) Build(battle.matchID);
}

DateTime ArenaBattle::RoundBegin(int round) const {
  // Rounds count from 1 and start 7 minutes apart, 5 of fighting and 2 of interval. Round 1 begins
  // with the battle, round 2 after 420 seconds and round 3 after 840.
  return _begin + TimeSpan::FromSeconds((round - 1) * (ROUND_TIME + INTERVAL_TIME).TotalSeconds());
}

// Puts the new battle together in a local value and replaces the stored one in a single move, so
// an exception on the way leaves the old battle in place.
void ArenaBattle::Build(int matchID) {
  Json& own = GuildWorld::Own(_call);
  const Json rival = GuildWorld::Get(_call, _rivalGuildID);
  Json state = Json::object();
  state["match_id"] = matchID;
  // The own guild is put first. Guild falls back on the second entry for an unknown id, and that
  // is why such an id gives the rival.
  state["battle_field"] = {{"match_id", matchID},
                           {"guilds", Json::array({GuildOnField(own, true), GuildOnField(rival, false)})},
                           {"truce_begin_at", nullptr},
                           {"bgm", BATTLE_BGM},
                           {"round_no", 1},
                           {"round_results", Json::array()},
                           {"is_battle_end", 0},
                           {"battle_begin_at", Text(_begin)},
                           {"battle_end_at", Text(_end)}};
  // The player starts with 50 ST. The clock starts at the battle's beginning, and StNow counts a
  // start that is still to come as no time passed.
  state["player"] = {{"st", MAX_ST / 2}, {"st_updated_at", Text(_begin)}, {"cool_time_end_at", Text(_begin)}};
  state["last_action_at"] = Text(_begin);
  // Side 0 is the own guild, so it takes the first turn, 12 seconds into the round.
  state["next_side"] = 0;
  _state = std::move(state);
  // Must follow the move above, since it works on _state. It adds the round's times and puts the
  // first guardian on the field.
  SetRound(1);
}

// Turns a guild's record into its side of the field. Members come first, then the player for the
// own guild, then the limit on the front, which has to see the complete list.
Json ArenaBattle::GuildOnField(const Json& guild, bool isOwn) {
  Json members = Json::array();
  for (const Json& entry : guild.value("members", Json::array())) {
    const int userID = entry.value("user_id", 0);
    const Json face = GuildWorld::Player(_call, userID);
    // An entry whose player cannot be found is dropped, so the field may hold fewer members than
    // the guild lists.
    if (face.is_null()) continue;
    Json member = MemberOnField(userID, face.value("name", ""), entry.value("role", FRONT), entry.value("post_id", 0),
                                LeaderOf(_call, face.value("favorite_character_id", 0), userID), _begin);
    // A third of the power becomes health: the default of 10000 gives 3333.
    const int power = face.value("total_power", 10000);
    SetStatuses(member, power, power / 3);
    // Those who were here lately are online when the battle begins.
    member["is_online"] = face.value("hours_away", 0) <= 1 ? 1 : 0;
    members.push_back(std::move(member));
  }
  if (isOwn) members.push_back(PlayerOnField(guild));
  LimitFront(members);
  // The list may be empty when there are no guardian rows. GuardianOnField then gets an empty
  // object and yields guardian 0 with 1 health, so the later code still finds a guardian to read.
  const Json list = GuardiansOf(isOwn);
  return {{"guild_id", guild.value("id", 0)},
          {"guild_name", guild.value("name", "")},
          {"guardian_wait_time", GUARDIAN_WAIT_SECONDS},
          {"attack_chain", {{"chain_count", 0}, {"last_chain_time", Text(_begin)}}},
          {"members", std::move(members)},
          {"guardian", GuardianOnField(list.empty() ? Json::object() : list.front(), _begin)},
          {"guardian_list", list}};
}

// Uses the selected party for leader, role and strength. Without one, the favourite character
// leads alone and the role comes from the guild's record.
Json ArenaBattle::PlayerOnField(const Json& guild) {
  const Json& status = _call.account.Status();
  ArenaParties parties(_call);
  const Json* party = parties.SelectedParty();
  const int leader = party ? party->value("dynamis_character_id", 0) : status.value("favorite_character_id", 0);
  const int role = party ? party->value("role", FRONT) : guild.value("my_role", FRONT);
  Json member =
      MemberOnField(_call.account.Id(), status.value("name", ""), role, guild.value("my_post", 0), leader, _begin);
  const std::vector<int> characters =
      party ? parties.Members(party->at("unit_id"), party->at("party_id")) : std::vector<int>{};
  // Merges the computed statuses into the member, which MemberOnField left without any.
  member.update(PartyStatuses(_call, leader, characters));
  member["is_online"] = 1;
  return member;
}

// Makes the line-up, one guardian for each round, from the guild's own choice and then from the
// master table. The position in the line-up becomes "no", which SetRound matches with the round
// number.
Json ArenaBattle::GuardiansOf(bool isOwn) const {
  std::vector<int> ids;
  if (isOwn) {
    Json kept = ArenaWorld::Guardians(_call);
    std::vector<std::pair<int, int>> bySlot;
    for (const Json& entry : kept) bySlot.emplace_back(entry.value("no", 0), entry.value("guardian_id", 0));
    // Pairs sort by slot first and by guardian id within the same slot, so the stored order does
    // not matter.
    std::ranges::sort(bySlot);
    for (const auto& [no, id] : bySlot) ids.push_back(id);
  }
  const Json& rows = _call.master.Rows("m_guardian");
  // Without a choice of its own a guild brings the first guardians. The rival brings those from the end of the list,
  // so that two different guardians face each other.
  for (size_t i = 0; ids.size() < static_cast<size_t>(ROUNDS) && i < rows.size(); ++i) {
    const int id = rows[isOwn ? i : rows.size() - 1 - i].value("id", 0);
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  Json list = Json::array();
  for (size_t i = 0; i < ids.size(); ++i) {
    const Json* master = _call.master.Find("m_guardian", ids[i]);
    if (!master) continue;
    Json skills = Json::array();
    // A guardian's skills name the guardian where a party's name the member who brings them.
    for (const char* key : {"skill_id_1", "skill_id_2", "skill_id_3"}) {
      // A skill id of 0 marks an empty slot.
      if (const int skill = master->value(key, 0); skill != 0) {
        Json entry = SkillEntry(_call, skill, 0);
        entry["character_id"] = ids[i];
        skills.push_back(std::move(entry));
      }
    }
    Json passives = Json::array();
    if (const int passive = master->value("passive_skill_id", 0); passive != 0)
      passives.push_back(SkillEntry(_call, passive, 0));
    // "no" follows the position in ids, so an id that was passed over for want of a row does not
    // shift the numbers of the guardians after it.
    list.push_back({{"no", static_cast<int>(i) + 1},
                    {"guardian_id", ids[i]},
                    {"hp", master->value("hp", 1)},
                    {"attack", master->value("attack", 0)},
                    {"defense", master->value("defense", 0)},
                    {"magic_attack", master->value("magic_attack", 0)},
                    {"magic_defense", master->value("magic_defense", 0)},
                    {"elements",
                     {{"11", master->value("fire", 0)},
                      {"12", master->value("thunder", 0)},
                      {"13", master->value("water", 0)},
                      {"14", master->value("earth", 0)}}},
                    {"active_skills", std::move(skills)},
                    {"passive_skills", std::move(passives)}});
  }
  return list;
}

Json ArenaBattle::GuardianOnField(const Json& entry, DateTime roundBegin) const {
  // One entry for each active skill, keyed by the skill id as text. Charges and cool time end when
  // the round begins, so nothing is held back by them at the start.
  Json charges = Json::object();
  for (const Json& skill : entry.value("active_skills", Json::array()))
    charges[std::to_string(skill.value("skill_id", 0))] = {{"charge_end_at", Text(roundBegin)}};
  // At least 1, which also keeps the share that EndRound works out from dividing by zero.
  const int hp = std::max(1, entry.value("hp", 1));
  return {{"guardian_id", entry.value("guardian_id", 0)},
          {"hp", hp},
          {"max_hp", hp},
          {"cool_time_end_at", Text(roundBegin)},
          {"active_skill_charge_list", std::move(charges)}};
}

// Called by Build for the first round and by EndRound for the next, the latter while the interval
// is still to run. The field therefore already names the coming round during an interval, with a
// beginning in the future.
void ArenaBattle::SetRound(int round) {
  Json& field = Field();
  field["round_no"] = round;
  field["round_begin_at"] = Text(RoundBegin(round));
  field["round_end_at"] = Text(RoundEnd(round));
  for (Json& guild : field["guilds"]) {
    // Each round is fought by the guardian of its number, and everyone starts it whole again.
    for (const Json& entry : guild["guardian_list"]) {
      if (entry.value("no", 0) == round) guild["guardian"] = GuardianOnField(entry, RoundBegin(round));
    }
    for (Json& member : guild["members"]) member["hp"] = member["max_hp"];
    guild["attack_chain"] = {{"chain_count", 0}, {"last_chain_time", Text(RoundBegin(round))}};
  }
  // Without this the interval would count as time in which the others could have acted. Now the
  // first action of a round falls 12 seconds after it begins.
  _state["last_action_at"] = Text(RoundBegin(round));
}

Json& ArenaBattle::Guild(int guildID) {
  Json& guilds = Field()["guilds"];
  return guilds[0]["guild_id"] == guildID ? guilds[0] : guilds[1];
}

Json& ArenaBattle::OwnGuild() { return Guild(_ownGuildID); }
Json& ArenaBattle::RivalGuild() {
  return Field()["guilds"][0]["guild_id"] == _ownGuildID ? Field()["guilds"][1] : Field()["guilds"][0];
}

// Searches both guilds. The pointer leads into the stored field, so writing through it changes the
// battle, and it must not be kept once the member list changes or the battle is built anew.
Json* ArenaBattle::Member(int userID) {
  for (Json& guild : Field()["guilds"]) {
    for (Json& member : guild["members"]) {
      if (member["user_id"] == userID) return &member;
    }
  }
  return nullptr;
}

bool ArenaBattle::IsRoundOpen() const {
  const Json& field = _state["battle_field"];
  // Both ends count as open. During an interval the beginning lies ahead, so the first comparison
  // fails.
  return field.value("is_battle_end", 0) == 0 && DateOf(field["round_begin_at"]) <= _call.now &&
         _call.now <= DateOf(field["round_end_at"]);
}

float ArenaBattle::StNow() const {
  const Json& player = _state["player"];
  // Counts whole half seconds, each worth 0.5 ST. From 50 ST, 10.7 seconds make 21 halves and so
  // 60.5 ST. A negative span counts as nothing, and the total stops at 100.
  const std::int64_t halves = (_call.now - DateOf(player["st_updated_at"])).Ticks() / (TimeSpan::TICKS_PER_SECOND / 2);
  const float st = player.value("st", 0.0f) + static_cast<float>(std::max<std::int64_t>(0, halves)) * ST_RECOVERY;
  return std::min(st, static_cast<float>(MAX_ST));
}

void ArenaBattle::SetSt(float st) {
  Json& player = Player();
  player["st"] = std::clamp(st, 0.0f, static_cast<float>(MAX_ST));
  // Value and time must change together: StNow adds the recovery since this time to the stored
  // value, so an old time would grant the same recovery twice.
  player["st_updated_at"] = Text(_call.now);
}

// Lists the parties of the selected unit with their skills and statuses, or nothing when no unit
// is selected. The handlers use this list as well, to find a skill and to take over a new party's
// statuses.
Json ArenaBattle::Units() {
  ArenaParties parties(_call);
  Json units = Json::array();
  const Json* unit = _call.account.Find(ArenaParties::UNIT_TABLE, {{"is_select", 1}});
  if (!unit) return units;
  const int unitID = unit->at("unit_id");
  for (const Json& party : SelectRows(_call.account.Table(ArenaParties::PARTY_TABLE), {{"unit_id", unitID}})) {
    const int partyID = party.at("party_id");
    const int leader = party.value("dynamis_character_id", 0);
    const std::vector<int> characters = parties.Members(unitID, partyID);
    Json active = Json::array();
    // The uses counted so far, so that a player who joins again sees what is left.
    const Json& player = Player();
    // The keys have the form "character:skill", the same as those the skill handler writes when it
    // counts a use.
    const Json uses = player.is_object() ? player.value("skill_uses", Json::object()) : Json::object();
    for (const Json& row : parties.Rows(ArenaParties::ACTIVE_SKILL_TABLE, unitID, partyID)) {
      Json entry = SkillEntry(_call, row.at("skill_id"), row.at("character_id"));
      entry["use_count"] =
          uses.value(fmt::format("{}:{}", row.at("character_id").get<int>(), row.at("skill_id").get<int>()), 0);
      active.push_back(std::move(entry));
    }
    // Everyone can strike plainly, whatever the party has chosen.
    active.push_back(SkillEntry(_call, PLAIN_ATTACK, leader));
    Json passive = Json::array();
    for (const Json& row : parties.Rows(ArenaParties::PASSIVE_SKILL_TABLE, unitID, partyID))
      passive.push_back(
          SkillEntry(_call, row.at("skill_id"), row.at("character_id"), "user_character_skill_gvg_passive"));
    // The same calculation as for the player on the field, so a party change can copy these
    // numbers over.
    const Json member = PartyStatuses(_call, leader, characters);
    units.push_back({{"party_no", partyID},
                     {"hp", member["max_hp"]},
                     {"st", MAX_ST},
                     {"role", party.value("role", FRONT)},
                     {"attack", member["attack"]},
                     {"defense", member["defense"]},
                     {"magic_attack", member["magic_attack"]},
                     {"magic_defense", member["magic_defense"]},
                     {"character_ids", characters},
                     {"active_skills", std::move(active)},
                     {"passive_skills", std::move(passive)},
                     {"dynamis_character", {{"character_id", leader}}}});
  }
  return units;
}

Json ArenaBattle::Answer() {
  // Brings the stored ST up to now, so that the value and the time sent below belong together and
  // the client can count on from there.
  SetSt(StNow());
  const Json* unit = _call.account.Find(ArenaParties::UNIT_TABLE, {{"is_select", 1}});
  const Json* self = Member(_call.account.Id());
  return {{"result", 0},
          {"user_id", _call.account.Id()},
          {"guild_id", _ownGuildID},
          {"st", Player()["st"]},
          {"max_st", MAX_ST},
          {"st_updated_at", Player()["st_updated_at"]},
          {"base_amount_st_recovery", ST_RECOVERY},
          {"max_dynamis_gauge", MAX_DYNAMIS_GAUGE},
          {"stun_begin_at", self ? (*self)["stun_begin_at"] : Json(Text(_begin))},
          {"cool_time_end_at", Player()["cool_time_end_at"]},
          {"selected_party", unit ? unit->value("selected_party_id", 0) : 0},
          {"unit_name", unit ? unit->value("name", "") : ""},
          {"unit", Units()},
          {"battle_field", Field()}};
}

ArenaBattle::Event ArenaBattle::SetOnline(bool isOnline) {
  // The event is made even when the player is not on the field; only the flag is skipped.
  if (Json* self = Member(_call.account.Id())) (*self)["is_online"] = isOnline ? 1 : 0;
  return {"battle_feed",
          {{"result", 0}, {"user_id", _call.account.Id()}, {"user_status", {{"is_online", isOnline ? 1 : 0}}}}};
}

DateTime ArenaBattle::NextDue() const {
  const Json& field = _state["battle_field"];
  // A finished battle has nothing due, so the answer is a time a day past its end.
  if (field.value("is_battle_end", 0) != 0) return _end + TimeSpan(24, 0, 0);
  const DateTime roundEnd = DateOf(field["round_end_at"]);
  // An action is never due before its round begins. The earlier of action and round end wins, so a
  // round is closed on time even when the last turn falls later.
  const DateTime nextAction = std::max(DateOf(_state["last_action_at"]) + ACTION_GAP, DateOf(field["round_begin_at"]));
  return std::min(roundEnd, nextAction);
}

// Each pass of the loop handles one round up to its end or to now. It stops at a round that is
// still running or yet to begin, or once the battle is over, so a single call can close several
// rounds.
std::vector<ArenaBattle::Event> ArenaBattle::Advance() {
  std::vector<Event> events;
  Json& field = Field();
  while (field.value("is_battle_end", 0) == 0) {
    const int round = field.value("round_no", 1);
    const DateTime upTo = std::min(_call.now, RoundEnd(round));
    DateTime last = DateOf(_state["last_action_at"]);
    // Whole gaps that have passed; negative or zero before the round has begun, and then nothing
    // is played.
    const auto pending = static_cast<int>((upTo - last).Ticks() / ACTION_GAP.Ticks());
    // Whatever is too old to show has simply happened unseen.
    if (pending > MOST_ACTIONS_AT_ONCE) last = last + TimeSpan(ACTION_GAP.Ticks() * (pending - MOST_ACTIONS_AT_ONCE));
    while (last + ACTION_GAP <= upTo) {
      last = last + ACTION_GAP;
      Act(last, events);
    }
    // Stores the time of the last turn and not the present, so turns stay 12 seconds apart however
    // often this is called. It has to come before EndRound, which sets the time anew for the next
    // round.
    _state["last_action_at"] = Text(last);
    if (_call.now < RoundEnd(round)) break;
    events.push_back(EndRound());
  }
  return events;
}

Json& ArenaBattle::ActingGuild(bool isOwn) { return isOwn ? OwnGuild() : RivalGuild(); }

// Plays one turn: picks an actor, strikes a front member or the guardian, carries on the attack
// chain and reports it all as one skill event.
void ArenaBattle::Act(DateTime at, std::vector<Event>& events) {
  const bool isOwn = _state.value("next_side", 0) == 0;
  // The turn passes on even if nobody can act below, so a beaten guild does not block the other.
  _state["next_side"] = isOwn ? 1 : 0;
  Json& side = ActingGuild(isOwn);
  Json& other = ActingGuild(!isOwn);
  const int playerID = _call.account.Id();

  std::vector<Json*> actors;
  for (Json& member : side["members"]) {
    // The player is left out because their actions come from the client, and so are those with no
    // health.
    if (member["user_id"] != playerID && member.value("hp", 0) > 0) actors.push_back(&member);
  }
  if (actors.empty()) return;
  Json& actor = *actors[static_cast<size_t>(_call.random.Range(0, static_cast<int>(actors.size())))];
  if (isOwn && actor.value("is_online", 0) == 0) {
    // A member who acts has come online; the guild sees the lamp turn on.
    actor["is_online"] = 1;
    events.push_back(
        {"battle_feed", {{"result", 0}, {"user_id", actor["user_id"]}, {"user_status", {{"is_online", 1}}}}});
  }

  std::vector<Json*> targets;
  // A back member finds no targets here and strikes the guardian, as a front member does once no
  // rival stands in front. The player can be a target like anyone else in the front.
  if (actor.value("role", FRONT) == FRONT) {
    for (Json& member : other["members"]) {
      if (member.value("role", 0) == FRONT && member.value("hp", 0) > 0) targets.push_back(&member);
    }
  }
  Json result;
  Json hit = Json::object();
  if (!targets.empty()) {
    Json& target = *targets[static_cast<size_t>(_call.random.Range(0, static_cast<int>(targets.size())))];
    const int strength = actor.value("attack", 0) + actor.value("magic_attack", 0);
    // A quarter of the defense is taken off, and at least 1 remains. With attack 1000, magic
    // attack 900, a roll of 0.4 and defense 750 this is 760 - 187 = 573.
    const int damage = std::max(1, static_cast<int>(static_cast<float>(strength) * _call.random.Range(0.3f, 0.5f)) -
                                       target.value("defense", 0) / 4);
    const int hp = std::max(0, target.value("hp", 0) - damage);
    target["hp"] = hp;
    if (hp == 0) actor["kill_num"] = actor.value("kill_num", 0) + 1;
    result = {{"user_id", target["user_id"]},
              {"role", FRONT},
              {"effects", Json::array({{{"effect_id", HP_EFFECT}, {"effect_value", -damage}}})}};
    hit["members"] = Json::array({{{"user_id", target["user_id"]}, {"hp", hp}}});
  } else {
    Json& guardian = other["guardian"];
    // A guardian's health is counted in tens of thousands; a blow takes a visible share of it.
    const int damage = std::max(
        1, static_cast<int>(static_cast<float>(guardian.value("max_hp", 0)) * _call.random.Range(0.04f, 0.09f)));
    const int hp = std::max(0, guardian.value("hp", 0) - damage);
    guardian["hp"] = hp;
    result = {{"user_id", 0},
              {"role", GUARDIAN_TARGET},
              {"effects", Json::array({{{"effect_id", HP_EFFECT}, {"effect_value", -damage}}})}};
    hit["guardian"] = {{"guardian_id", guardian["guardian_id"]}, {"hp", hp}};
  }
  hit["guild_id"] = other["guild_id"];

  Json& chain = side["attack_chain"];
  // Exactly 30 seconds is already too late. A guild's turns normally come 24 seconds apart, so its
  // chain lasts from one to the next.
  const bool isChained =
      at < DateOf(chain["last_chain_time"]) + TimeSpan::FromSeconds(CHAIN_SECONDS) && chain.value("chain_count", 0) > 0;
  chain = {{"chain_count", isChained ? chain.value("chain_count", 0) + 1 : 1}, {"last_chain_time", Text(at)}};

  // The skill is drawn only to be shown; the damage was settled above and does not depend on it.
  const Json skills = _call.master.Where("m_skill_gvg", "type", 1);
  const int skillID = skills.empty()
                          ? PLAIN_ATTACK
                          : skills[static_cast<size_t>(_call.random.Range(0, static_cast<int>(skills.size())))].value(
                                "id", PLAIN_ATTACK);
  // Sends just what changed: the struck member or guardian, and the acting guild's chain. No ST is
  // kept for the others, so a fixed 50 is sent.
  events.push_back(
      {"skill_exe_result",
       {{"result", 0},
        {"user_id", actor["user_id"]},
        {"guild_id", side["guild_id"]},
        {"st", MAX_ST / 2},
        {"st_updated_at", Text(at)},
        {"stun_begin_at", actor["stun_begin_at"]},
        {"dynamis_gauge", actor["dynamis_gauge"]},
        {"dynamis_gauge_updated_at", actor["dynamis_gauge_updated_at"]},
        {"skill_exe_result",
         {{"skill_id", skillID},
          {"character_id", actor["leader_character_id"]},
          {"effect_id", 0},
          {"results", Json::array({result})}}},
        {"battle_field",
         {{"guilds", Json::array({hit, {{"guild_id", side["guild_id"]}, {"attack_chain", side["attack_chain"]}}})}}},
        {"passive_skill_log", Json::array()}}});
}

// Scores the round by the guardians' remaining health, records it, then either ends the battle or
// sets the next round. The scoring has to come first, since SetRound replaces the guardians.
ArenaBattle::Event ArenaBattle::EndRound() {
  Json& field = Field();
  const int round = field.value("round_no", 1);
  const Json& own = OwnGuild();
  const Json& rival = RivalGuild();
  const auto left = [](const Json& guild) {
    const Json& guardian = guild["guardian"];
    return static_cast<double>(guardian.value("hp", 0)) / std::max(1, guardian.value("max_hp", 1));
  };
  // Shares are compared, not points: 30000 of 50000 (0.6) beats 28000 of 40000 only if the latter
  // were below 24000, as it stands at 0.7. Equal shares are a draw, with 0 for both winner and
  // loser.
  const double ownLeft = left(own);
  const double rivalLeft = left(rival);
  const int winner = ownLeft > rivalLeft ? _ownGuildID : rivalLeft > ownLeft ? _rivalGuildID : 0;
  const int loser = winner == 0 ? 0 : winner == _ownGuildID ? _rivalGuildID : _ownGuildID;
  // Guardian "a" is that of the guild with the lower id.
  const bool isOwnFirst = _ownGuildID < _rivalGuildID;
  const int ownGuardian = own["guardian"].value("guardian_id", 0);
  const int rivalGuardian = rival["guardian"].value("guardian_id", 0);
  field["round_results"].push_back({{"guardian_id_a", isOwnFirst ? ownGuardian : rivalGuardian},
                                    {"guardian_id_b", isOwnFirst ? rivalGuardian : ownGuardian},
                                    {"win_guild_id", winner},
                                    {"lose_guild_id", loser}});

  int ownWins = 0;
  int rivalWins = 0;
  for (const Json& result : field["round_results"]) {
    if (result["win_guild_id"] == _ownGuildID) ++ownWins;
    if (result["win_guild_id"] == _rivalGuildID) ++rivalWins;
  }
  // Two wins settle it early, since 2 * 2 > 3. A draw counts for neither side, so one win and a
  // draw still lead to the third round.
  const bool isOver = round >= ROUNDS || ownWins * 2 > ROUNDS || rivalWins * 2 > ROUNDS;
  field["truce_begin_at"] = Text(RoundEnd(round));
  if (isOver) {
    field["is_battle_end"] = 1;
    // The result is handed over after the last round and the end flag are in the field.
    ArenaWorld::KeepResult(_call, field);
  } else {
    SetRound(round + 1);
  }

  // Read after SetRound, so when the battle goes on the event already carries the next guardians,
  // full health and the coming round's times. After the last round it shows the final state.
  Json guilds = Json::array();
  for (const Json& guild : field["guilds"]) {
    Json members = Json::array();
    for (const Json& member : guild["members"])
      members.push_back({{"user_id", member["user_id"]}, {"hp", member["hp"]}});
    guilds.push_back(
        {{"guild_id", guild["guild_id"]},
         {"members", std::move(members)},
         {"guardian", {{"guardian_id", guild["guardian"]["guardian_id"]}, {"hp", guild["guardian"]["hp"]}}}});
  }
  Json changed = {{"round_no", field["round_no"]},
                  {"round_results", field["round_results"]},
                  {"truce_begin_at", field["truce_begin_at"]},
                  {"round_begin_at", field["round_begin_at"]},
                  {"round_end_at", field["round_end_at"]},
                  {"is_battle_end", field["is_battle_end"]},
                  {"guilds", std::move(guilds)}};
  return {"round_end", {{"result", 0}, {"battle_field", std::move(changed)}}};
}

}  // namespace VL::Sandbox
