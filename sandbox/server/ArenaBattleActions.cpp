// What the members do in a live arena battle: skills, dynamis, guardians, the guild's chat, parties and roles.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Strings.h"
#include "master/Enums.h"
#include "sandbox/server/ArenaBattle.h"
#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/SocketEvents.h"

namespace VL::Sandbox {
namespace {

constexpr int ROLE_FRONT = 1;
constexpr int ROLE_BACK = 2;
constexpr int ROLE_GUARDIAN = 99;

constexpr int EFFECT_HP = 1;
constexpr int EFFECT_ATTACK = 2;
constexpr int EFFECT_DEFENSE = 3;
/// A buff or debuff moves a status by this many percent, and no further than `BUFF_LIMIT`.
constexpr float BUFF_STEP = 10;
constexpr float BUFF_LIMIT = 50;
/// Each skill fills the user's dynamis gauge by this much.
constexpr int DYNAMIS_PER_SKILL = 25;
constexpr float DYNAMIS_POWER = 1.5f;
constexpr int HITS_OF_A_FLURRY = 3;
/// The guardian takes hits once its guild has no one standing in front of it.
constexpr float GUARDIAN_SHARE = 0.5f;

constexpr int CHAT_LONGEST = 36;
/// Stands for an operator's list of words that may not be posted.
constexpr char FORBIDDEN_WORD[] = "NGワード";
constexpr int CHAT_TEXT = 1;
constexpr int CHAT_STAMP = 2;

// Returns 0 for a missing key, a value that is not a number, or a map that is still null. The
// handlers rely on this for counters and flags that are not written until they are first needed.
int IntOf(const Json& map, const char* key) {
  const auto found = map.find(key);
  return found != map.end() && found->is_number() ? found->get<int>() : 0;
}

float FloatOf(const Json& map, const char* key) {
  const auto found = map.find(key);
  return found != map.end() && found->is_number() ? found->get<float>() : 0;
}

Json& MembersOf(Json& guild) { return guild["members"]; }

/// The front members of a guild that still stand, weakest first as the field lists them.
std::vector<Json*> Standing(Json& guild) {
  // The pointers lead into the live field, so a write through them changes the battle. Members in
  // the back or without health are left out, which means that no skill here reaches them.
  std::vector<Json*> standing;
  for (Json& member : MembersOf(guild)) {
    if (IntOf(member, "role") == ROLE_FRONT && IntOf(member, "hp") > 0) standing.push_back(&member);
  }
  return standing;
}

int TargetCount(const Json& skill) {
  const std::string text = skill.value("target_num_1", std::string("1"));
  // The count is stored as text. Text that is no number, and numbers below 1, give one target.
  return std::max(1, Strings::TryParseInt(text).value_or(1));
}

bool IsMagic(const Json& skill) {
  const int element = IntOf(skill, "element_1");
  // Each element numbered from FIRE upwards counts as magic, so this depends on the order of
  // EEffectElement. It decides which attack and which defense Strike compares.
  return element >= static_cast<int>(EEffectElement::FIRE);
}

/// The skill of the player's party or guardian that the event names, with its level and cost.
struct UsedSkill {
  Json master;
  // Empty when the level has no row; the limits and waiting times read from it are then 0, meaning
  // none.
  Json level;
  bool isGuardian = false;
  int cost = 0;
};

// Handles one event from the player and is made anew for each, so whatever must last is kept in
// the account through _battle. A handler first checks whether the time and the player's rights
// allow the action, then changes the field, then tells the guild through Broadcast. Refuse ends a
// handler on the spot.
class Actions {
 public:
  /// Brings the battle up to now first, so that an action meets the field as it is.
  explicit Actions(SocketCall& socket) : _socket(socket), _call(socket.call), _battle(socket.call) {
    // These events go out even if the action itself is refused afterwards, because the battle has
    // moved on either way.
    for (auto& [name, args] : _battle.Advance()) _socket.Answer(name, std::move(args));
  }

  void ExecuteSkill();
  void DynamisOn();
  void DynamisOff();
  void ChangeGuardian();
  void GetChat();
  void PostChat();
  void ChangeParty();
  void ChangeRole();
  void RequestRole();

 private:
  Json& Self();
  // Reads an argument of the event as a number.
  int ArgInt(const char* key) const { return _call.request.Int(key); }
  /// Refuses outside a round, and outside the interval before a round.
  void RequireRound() const;
  // Also lets changes through before the first round, when no round is open and the battle has not
  // ended.
  void RequireInterval();
  UsedSkill FindSkill(int characterID, int skillID);
  void CheckAndSpend(const UsedSkill& used, int characterID, int skillID);
  Json Strike(const UsedSkill& used, Json& performer);
  Json& Chat();
  void Broadcast(const std::string& name, Json args);

  SocketCall& _socket;
  Call& _call;
  // Built from the same call, and refuses by itself when there is no battle.
  ArenaBattle _battle;
};

Json& Actions::Self() {
  // The reference stays good for the whole handler, since the member list is not resized by any
  // action here.
  Json* self = _battle.Member(_call.account.Id());
  if (!self) Refuse("アリーナに参加していません。");
  return *self;
}

void Actions::RequireRound() const {
  if (!_battle.IsRoundOpen()) Refuse("ラウンドの時間外です。");
}

void Actions::RequireInterval() {
  const Json& field = _battle.Field();
  if (_battle.IsRoundOpen() || IntOf(field, "is_battle_end") != 0) Refuse("インターバル中にだけ変更できます。");
}

void Actions::Broadcast(const std::string& name, Json args) {
  // Marks the event as successful, so handlers pass only their own fields.
  args["result"] = 0;
  _socket.Broadcast(name, std::move(args));
}

// Skills.

UsedSkill Actions::FindSkill(int characterID, int skillID) {
  UsedSkill used;
  const Json* master = _call.master.Find("m_skill_gvg", skillID);
  if (!master) Refuse("スキルが見つかりません。");
  used.master = *master;

  // The skills as the battle screen has them: the party in use, and the guardian fighting this round.
  const Json answer = _battle.Answer();
  const int selected = IntOf(answer, "selected_party");
  std::optional<Json> entry;
  // For a party the character must match as well, since two characters may bring the same skill. A
  // guardian's skills are found by skill id alone.
  const auto findIn = [&](const Json& skills, bool byCharacter) {
    for (const Json& skill : skills) {
      if (IntOf(skill, "skill_id") == skillID && (!byCharacter || IntOf(skill, "character_id") == characterID)) {
        entry = skill;
      }
    }
  };
  for (const Json& unit : answer.value("unit", Json::array())) {
    if (IntOf(unit, "party_no") == selected) findIn(unit.value("active_skills", Json::array()), true);
  }
  // The party has precedence: the guardian is tried only when the party lacks the skill, and only
  // then does the player need the guild's authority for guardian skills.
  if (!entry) {
    const Json& own = _battle.OwnGuild();
    const int current = IntOf(own.value("guardian", Json::object()), "guardian_id");
    for (const Json& guardian : own.value("guardian_list", Json::array())) {
      if (IntOf(guardian, "guardian_id") == current) findIn(guardian.value("active_skills", Json::array()), false);
    }
    if (entry) {
      used.isGuardian = true;
      GuildWorld::RequireAuthority(_call, EGuildPostCategory::GUARDIAN_SKILL);
    }
  }
  if (!entry) Refuse("そのスキルは使えません。");
  // Level 0 or none counts as level 1, the lowest that SkillEntry gives.
  const int level = std::max(1, IntOf(*entry, "skill_level"));
  if (const Json* lv = _call.master.Find("m_skill_gvg_lv", {{"skill_gvg_id", skillID}, {"level", level}})) {
    used.level = *lv;
  } else {
    used.level = Json::object();
  }
  // Taken from the entry and not from the level row, so the price charged is the one the client
  // was shown.
  used.cost = IntOf(*entry, "use_st");
  return used;
}

// Applies the limits that the skill's level sets and charges its price. Party skills have a use
// limit, guardian skills a recast time for each skill, and both have a cool time.
void Actions::CheckAndSpend(const UsedSkill& used, int characterID, int skillID) {
  Json& player = _battle.Player();
  const DateTime now = _call.now;
  // Two separate clocks, so a guardian's skill does not hold up the party's skills, nor the other
  // way round. One clock covers all the skills of its kind.
  const char* cooldownKey = used.isGuardian ? "guardian_cool_time_end_at" : "cool_time_end_at";
  if (player.contains(cooldownKey) && DateTime::Parse(player[cooldownKey].get<std::string>()) > now) {
    Refuse("クールタイム中です。");
  }
  // Null until the first use, which reads as no uses. Starting a new round does not clear the
  // counts, so the limit holds for the whole battle.
  Json& uses = player["skill_uses"];
  const std::string key = fmt::format("{}:{}", characterID, skillID);
  const int maxUses = IntOf(used.level, "max_use_num");
  // A maximum of 0 means that there is no limit.
  if (!used.isGuardian && maxUses > 0 && IntOf(uses, key.c_str()) >= maxUses) Refuse("使用回数の上限です。");
  if (used.isGuardian) {
    Json& recasts = player["guardian_recast_end_at"];
    const std::string id = std::to_string(skillID);
    if (recasts.contains(id) && DateTime::Parse(recasts[id].get<std::string>()) > now) Refuse("リキャスト中です。");
    recasts[id] = (now + TimeSpan::FromSeconds(IntOf(used.level, "recast_time"))).ToString();
  }
  if (_battle.StNow() < static_cast<float>(used.cost)) Refuse("STが足りません。");
  // With 60.5 ST and a cost of 20, 40.5 is stored, and recovery counts on from now.
  _battle.SetSt(_battle.StNow() - static_cast<float>(used.cost));
  player[cooldownKey] = (now + TimeSpan::FromSeconds(IntOf(used.level, "cooldown_time"))).ToString();
  if (!used.isGuardian) uses[key] = IntOf(uses, key.c_str()) + 1;
}

/// What the skill does to whom, by its kind: attacks hit the rival's front (or its guardian once none stands), heals
/// and buffs help the own front, debuffs weaken the rival's.
Json Actions::Strike(const UsedSkill& used, Json& performer) {
  // Changes the field directly and returns the list of effects for the event. The skill must
  // already be paid for, as nothing here refuses.
  Json& own = _battle.OwnGuild();
  Json& rival = _battle.RivalGuild();
  const auto icon = static_cast<EGvgSkillIcon>(IntOf(used.master, "icon_id"));
  const int targets = TargetCount(used.master);
  const bool magic = IsMagic(used.master);
  // Dynamis strengthens heals and attacks by half; buffs and debuffs keep their fixed step.
  const float power = IntOf(performer, "is_dynamis_mode") != 0 ? DYNAMIS_POWER : 1;
  Json results = Json::array();
  const auto hit = [&](Json& member, int effectID, int value) {
    results.push_back({{"user_id", IntOf(member, "user_id")},
                       {"role", IntOf(member, "role")},
                       {"effects", Json::array({{{"effect_id", effectID}, {"effect_value", value}}})}});
  };
  const auto buff = [&](Json& member, int effectID, float step) {
    const char* key = effectID == EFFECT_ATTACK ? "buff_attack" : "buff_defense";
    // Steps of 10 reach the limit of 50 after five buffs. A sixth changes nothing on the member,
    // though the effect is still listed with its step.
    member[key] = std::clamp(FloatOf(member, key) + step, -BUFF_LIMIT, BUFF_LIMIT);
    hit(member, effectID, static_cast<int>(step));
  };

  using enum EGvgSkillIcon;
  switch (icon) {
    case HEAL:
    case RECOVERY: {
      // With magic attack 900 this is 361, or 541 in dynamis. The added 1 makes even the weakest
      // healer restore something.
      const int amount = static_cast<int>(FloatOf(performer, "magic_attack") * 0.4f * power) + 1;
      std::vector<Json*> front = Standing(own);
      for (int i = 0; i < targets && i < std::ssize(front); ++i) {
        Json& member = *front[i];
        // Never lifts health above its maximum, so a member in full health shows a heal of 0. The
        // beaten are not in the list, so a heal does not bring them back.
        const int healed = std::min(amount, IntOf(member, "max_hp") - IntOf(member, "hp"));
        member["hp"] = IntOf(member, "hp") + healed;
        hit(member, EFFECT_HP, healed);
      }
      break;
    }
    case BUFF:
    case SP_BUFF_DEBUFF:
      for (Json* member : Standing(own) | std::views::take(targets)) buff(*member, EFFECT_ATTACK, BUFF_STEP);
      break;
    case DAMAGE_REDUCTION:
      for (Json* member : Standing(own) | std::views::take(targets)) buff(*member, EFFECT_DEFENSE, BUFF_STEP);
      break;
    case DEBUFF:
      // Lowers the rival's attack buff by 10, down to -50.
      for (Json* member : Standing(rival) | std::views::take(targets)) buff(*member, EFFECT_ATTACK, -BUFF_STEP);
      break;
    default: {
      const int hits = icon == RAPID_ATTACK ? HITS_OF_A_FLURRY : 1;
      // The strength is shared out over the hits, and the guard below likewise, so a flurry does
      // about as much as one blow. Attack 1200 with a buff of 20 makes 1440, or 480 for each of
      // three hits.
      const float strength = FloatOf(performer, magic ? "magic_attack" : "attack") *
                             (1 + FloatOf(performer, "buff_attack") / 100) * power / hits;
      std::vector<Json*> front = Standing(rival);
      // With no one left in front, half the strength goes to the guardian, without regard to its
      // defense: 1440 takes 720. The case ends here, so such a blow leaves the chain as it was.
      if (front.empty()) {
        Json& guardian = rival["guardian"];
        const int damage = std::max(1, static_cast<int>(strength * GUARDIAN_SHARE));
        guardian["hp"] = std::max(0, IntOf(guardian, "hp") - damage);
        results.push_back({{"user_id", 0},
                           {"role", ROLE_GUARDIAN},
                           {"effects", Json::array({{{"effect_id", EFFECT_HP}, {"effect_value", -damage}}})}});
        break;
      }
      Json& chain = own["attack_chain"];
      // The same 30 second rule as for the other members' turns, on the same stored chain, so the
      // player and the guild carry it on together. It grows by one for each skill, not for each
      // hit or target.
      const bool chained = IntOf(chain, "chain_count") > 0 && chain.contains("last_chain_time") &&
                           _call.now < DateTime::Parse(chain["last_chain_time"].get<std::string>()) +
                                           TimeSpan::FromSeconds(ArenaBattle::CHAIN_SECONDS);
      chain = {{"chain_count", chained ? IntOf(chain, "chain_count") + 1 : 1},
               {"last_chain_time", _call.now.ToString()}};
      for (int i = 0; i < targets && i < std::ssize(front); ++i) {
        Json& member = *front[i];
        Json effects = Json::array();
        for (int n = 0; n < hits; ++n) {
          // Half the defense, buff included, is taken off. Defense 600 leaves 300, or 100 for each
          // of three hits, so a hit of 480 does 380.
          const float guard = FloatOf(member, magic ? "magic_defense" : "defense") *
                              (1 + FloatOf(member, "buff_defense") / 100) / 2 / hits;
          // At least 1, but no more than the health left. Once a flurry has beaten the target, its
          // remaining hits do 0.
          const int damage = std::min(IntOf(member, "hp"), std::max(1, static_cast<int>(strength - guard)));
          member["hp"] = IntOf(member, "hp") - damage;
          effects.push_back({{"effect_id", EFFECT_HP}, {"effect_value", -damage}});
        }
        // Targets were standing when the skill began, so reaching 0 here is a new defeat and is
        // counted once.
        if (IntOf(member, "hp") == 0) performer["kill_num"] = IntOf(performer, "kill_num") + 1;
        results.push_back({{"user_id", IntOf(member, "user_id")}, {"role", ROLE_FRONT}, {"effects", effects}});
      }
    }
  }
  return results;
}

// Goes through time, role, skill, guardian's wait and price in turn, and only then strikes, so a
// refused skill does no damage.
void Actions::ExecuteSkill() {
  RequireRound();
  const int characterID = ArgInt("character_id");
  const int skillID = ArgInt("skill_id");
  Json& self = Self();
  if (IntOf(self, "role") != ROLE_FRONT && IntOf(self, "role") != ROLE_BACK) Refuse("スキルを使えません。");
  const UsedSkill used = FindSkill(characterID, skillID);
  // The wait is counted from the beginning of the round and concerns guardian skills alone.
  if (used.isGuardian && _call.now < DateTime::Parse(_battle.Field()["round_begin_at"].get<std::string>()) +
                                         TimeSpan::FromSeconds(ArenaBattle::GUARDIAN_WAIT_SECONDS)) {
    Refuse("守護獣はまだ動けません。");
  }
  CheckAndSpend(used, characterID, skillID);

  const Json results = Strike(used, self);
  // Guardian skills fill the gauge as well. Four skills fill it from empty, and it stays at 100
  // from there.
  self["dynamis_gauge"] = std::min(ArenaBattle::MAX_DYNAMIS_GAUGE, IntOf(self, "dynamis_gauge") + DYNAMIS_PER_SKILL);
  self["dynamis_gauge_updated_at"] = _call.now.ToString();

  const Json& player = _battle.Player();
  // Sends both guilds in full, unlike the turns of the other members, which send only what
  // changed. ST goes out without its fraction, 40.5 as 40.
  Broadcast("skill_exe_result",
            {{"user_id", _call.account.Id()},
             {"guild_id", _battle.OwnGuildID()},
             {"st", static_cast<int>(_battle.StNow())},
             {"st_updated_at", player.value("st_updated_at", _call.now.ToString())},
             {"dynamis_gauge", self["dynamis_gauge"]},
             {"dynamis_gauge_updated_at", self["dynamis_gauge_updated_at"]},
             {"skill_exe_result",
              {{"skill_id", skillID}, {"character_id", characterID}, {"effect_id", skillID}, {"results", results}}},
             {"battle_field", {{"guilds", Json::array({_battle.OwnGuild(), _battle.RivalGuild()})}}},
             {"passive_skill_log", Json::array()}});
}

// Dynamis.

void Actions::DynamisOn() {
  RequireRound();
  Json& self = Self();
  if (IntOf(self, "is_dynamis_mode") != 0) Refuse("すでにダイナミス中です。");
  // Only a full gauge will do. It is not emptied here but when the mode is turned off.
  if (IntOf(self, "dynamis_gauge") < ArenaBattle::MAX_DYNAMIS_GAUGE) Refuse("ダイナミスゲージが足りません。");
  self["is_dynamis_mode"] = 1;
  Broadcast("dynamis_on_result", {{"user_id", _call.account.Id()}});
}

// Asks for no open round, so the mode can also be ended during an interval.
void Actions::DynamisOff() {
  Json& self = Self();
  if (IntOf(self, "is_dynamis_mode") == 0) Refuse("ダイナミス中ではありません。");
  self["is_dynamis_mode"] = 0;
  self["dynamis_gauge"] = 0;
  self["dynamis_gauge_updated_at"] = _call.now.ToString();
  Broadcast("dynamis_off_result", {{"user_id", _call.account.Id()},
                                   {"dynamis_gauge", 0},
                                   {"dynamis_gauge_updated_at", self["dynamis_gauge_updated_at"]}});
}

// Guardians, parties and roles, which change between rounds.

void Actions::ChangeGuardian() {
  RequireInterval();
  GuildWorld::RequireAuthority(_call, EGuildPostCategory::GUARDIAN_CHANGE);
  const int guardianID = ArgInt("guardian_id");
  Json& field = _battle.Field();
  Json& own = _battle.OwnGuild();
  // Must follow the rule by which EndRound wrote the results: guardian "a" belongs to the guild
  // with the lower id.
  const bool ownIsA = _battle.OwnGuildID() < IntOf(_battle.RivalGuild(), "guild_id");
  for (const Json& round : field.value("round_results", Json::array())) {
    if (IntOf(round, ownIsA ? "guardian_id_a" : "guardian_id_b") == guardianID) Refuse("この守護獣はもう戦いました。");
  }
  Json& list = own["guardian_list"];
  const auto chosen = std::ranges::find_if(list, [&](const Json& e) { return IntOf(e, "guardian_id") == guardianID; });
  if (chosen == list.end()) Refuse("守護獣が見つかりません。");
  const int round = IntOf(field, "round_no");
  const auto fighting = std::ranges::find_if(list, [&](const Json& e) { return IntOf(e, "no") == round; });
  // The two trade places, so that the chosen one does not come up again later and the other still
  // gets its turn. Before round 2, choosing number 3 makes it number 2 and moves the former number
  // 2 to round 3.
  if (fighting != list.end()) std::swap((*chosen)["no"], (*fighting)["no"]);
  std::stable_sort(list.begin(), list.end(),
                   [](const Json& a, const Json& b) { return IntOf(a, "no") < IntOf(b, "no"); });

  Json& guardian = own["guardian"];
  const Json* master = _call.master.Find("m_guardian", guardianID);
  const int hp = master ? IntOf(*master, "hp") : IntOf(guardian, "max_hp");
  guardian["guardian_id"] = guardianID;
  // SetRound has already put the former guardian on the field for this round, so id and health are
  // replaced here by hand.
  guardian["hp"] = guardian["max_hp"] = hp;
  Broadcast("guardian_change_result", {{"user_id", _call.account.Id()},
                                       {"guild_id", _battle.OwnGuildID()},
                                       {"guardian", guardian},
                                       {"members", own["members"]}});
}

void Actions::ChangeParty() {
  RequireInterval();
  const int partyNo = ArgInt("party_no");
  ArenaParties parties(_call);
  const Json* selected = parties.SelectedParty();
  if (!selected) Refuse("ユニットが選ばれていません。");
  const int unitID = IntOf(*selected, "unit_id");
  if (!parties.FindParty(unitID, partyNo)) Refuse("PARTYが見つかりません。");
  // Has to be stored before the answer is asked for, so that the answer names the new party as the
  // selected one.
  parties.Unit(unitID)["selected_party_id"] = partyNo;

  const Json answer = _battle.Answer();
  const Json& units = answer["unit"];
  const auto party = std::ranges::find_if(units, [&](const Json& u) { return IntOf(u, "party_no") == partyNo; });
  if (party == units.end()) Refuse("PARTYが見つかりません。");
  Json& self = Self();
  // The role is not among the copied values, so a new party does not move the player between front
  // and back; ChangeRole does that.
  for (const char* key : {"attack", "defense", "magic_attack", "magic_defense"}) self[key] = (*party)[key];
  // Health is full in any case during an interval, as SetRound restores it, but the maximum
  // differs from party to party.
  self["max_hp"] = self["hp"] = (*party)["hp"];
  self["is_dynamis_mode"] = 0;
  const int leader = IntOf((*party).value("dynamis_character", Json::object()), "character_id");
  self["leader_character_id"] = leader;
  // A party's entry carries the maximum, so changing party fills ST up to 100.
  _battle.SetSt(static_cast<float>(IntOf(*party, "st")));
  Broadcast("party_change_result", {{"user_id", _call.account.Id()},
                                    {"guild_id", _battle.OwnGuildID()},
                                    {"max_hp", self["max_hp"]},
                                    {"attack", self["attack"]},
                                    {"defense", self["defense"]},
                                    {"magic_attack", self["magic_attack"]},
                                    {"magic_defense", self["magic_defense"]},
                                    {"dynamis_character", {{"character_id", leader}}},
                                    {"st", IntOf(*party, "st")},
                                    {"max_st", answer.value("max_st", ArenaBattle::MAX_ST)},
                                    {"dynamis_gauge", IntOf(self, "dynamis_gauge")},
                                    {"base_amount_st_recovery", static_cast<int>(std::ceil(ArenaBattle::ST_RECOVERY))},
                                    {"max_dynamis_gauge", ArenaBattle::MAX_DYNAMIS_GAUGE}});
}

// Swaps the roles of two members of the own guild. Since one moves forward as the other moves
// back, the number in the front stays the same and its limit of five holds.
void Actions::ChangeRole() {
  RequireInterval();
  GuildWorld::RequireAuthority(_call, EGuildPostCategory::ROLE_CHANGE);
  const int first = ArgInt("user_id_1");
  const int second = ArgInt("user_id_2");
  Json* a = nullptr;
  Json* b = nullptr;
  for (Json& member : MembersOf(_battle.OwnGuild())) {
    // Two separate checks, so the same id given twice sets both pointers to one member, which is
    // refused below.
    if (IntOf(member, "user_id") == first) a = &member;
    if (IntOf(member, "user_id") == second) b = &member;
  }
  if (!a || !b || a == b || IntOf(*a, "role") == IntOf(*b, "role")) Refuse("役割を交代できません。");
  std::swap((*a)["role"], (*b)["role"]);
  (*a)["role_change_request"] = (*b)["role_change_request"] = 0;
  Broadcast("role_change_result", {{"user_id", _call.account.Id()},
                                   {"guild_id", _battle.OwnGuildID()},
                                   {"user_id_1", first},
                                   {"role_1", (*a)["role"]},
                                   {"user_id_2", second},
                                   {"role_2", (*b)["role"]}});
}

void Actions::RequestRole() {
  RequireInterval();
  Json& self = Self();
  if (IntOf(self, "role_change_request") != 0) Refuse("すでに交代を希望しています。");
  // Stays set until a swap of roles includes this member; a new round does not clear it.
  self["role_change_request"] = 1;
  Broadcast("role_change_request_result", {{"user_id", _call.account.Id()}});
}

// The guild's chat of the battle.

Json& Actions::Chat() {
  Json& chat = _call.account["arena_chat"];
  const int match = IntOf(_battle.Field(), "match_id");
  // A chat of another match is thrown away at first use, so the messages belong to the current
  // battle alone. The second check covers an account that has no chat yet.
  if (IntOf(chat, "match_id") != match || !chat.contains("messages"))
    chat = {{"match_id", match}, {"messages", Json::array()}};
  return chat["messages"];
}

void Actions::GetChat() {
  // The bounds count back from the newest message, with the second left out. Of 10 messages, 0 to
  // 3 gives the ones at index 9, 8 and 7. A negative start becomes 0, and an end before the start
  // gives an empty list.
  const int from = std::max(0, ArgInt("from"));
  const int to = std::max(from, ArgInt("to"));
  const Json& messages = Chat();
  Json list = Json::array();
  // Newest first.
  for (int i = std::ssize(messages) - 1 - from; i >= 0 && std::ssize(list) < to - from; --i)
    list.push_back(messages[i]);
  _socket.Answer("chat_get_result", {{"result", 0}, {"user_id", _call.account.Id()}, {"message_list", list}});
}

void Actions::PostChat() {
  // Text that is no number becomes 0, which is neither kind and so is refused at the end.
  const int type = Strings::TryParseInt(_call.request.Text("type")).value_or(0);
  const std::string& message = _call.request.Text("message");
  if (type == CHAT_TEXT) {
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as many
    // emoji, takes two of the 36.
    if (message.empty() || Strings::Utf16Length(message) > CHAT_LONGEST || Strings::Contains(message, FORBIDDEN_WORD)) {
      Refuse("このメッセージは送信できません。");
    }
  } else if (type == CHAT_STAMP) {
    // A stamp is sent as text like "((s:12))". Taking off both marks leaves 12, which must be the
    // id of a known stamp.
    const std::optional<int> stamp =
        Strings::TryParseInt(Strings::Replace(Strings::Replace(message, "((s:", ""), "))", ""));
    if (!stamp || !_call.master.Find("m_stamp", *stamp)) Refuse("スタンプが見つかりません。");
  } else {
    Refuse("このメッセージは送信できません。");
  }
  Json& messages = Chat();
  // Numbers start at 1 and go on from the last message, so they begin again with each match's new
  // chat.
  const int id = messages.empty() ? 1 : IntOf(messages.back(), "id") + 1;
  const std::string name = _call.account.Status().value("name", std::string());
  Json posted = {{"id", id},     {"type", type},       {"user_id", _call.account.Id()},
                 {"name", name}, {"message", message}, {"posted_at", _call.now.ToString()}};
  messages.push_back(posted);
  posted.erase("user_id");
  posted["user_id"] = _call.account.Id();
  // Sends a copy, so the result code that Broadcast adds does not end up in the stored message.
  Broadcast("chat_post_result", posted);
}

// Makes a plain function out of each handler, so the table can hold them all alike. Building the
// object brings the battle up to now before the handler starts, even for the chat.
template <void (Actions::*ACTION)()>
void Run(SocketCall& socket) {
  Actions actions(socket);
  (actions.*ACTION)();
}

// Ties the names of the client's events to their handlers.
const SocketEvents EVENTS = {
    {"skill_exe", Run<&Actions::ExecuteSkill>},
    {"dynamis_on", Run<&Actions::DynamisOn>},
    {"dynamis_off", Run<&Actions::DynamisOff>},
    {"guardian_change", Run<&Actions::ChangeGuardian>},
    {"chat_get", Run<&Actions::GetChat>},
    {"chat_post", Run<&Actions::PostChat>},
    {"party_change", Run<&Actions::ChangeParty>},
    {"role_change", Run<&Actions::ChangeRole>},
    {"role_change_request", Run<&Actions::RequestRole>},
};

}  // namespace
}  // namespace VL::Sandbox
