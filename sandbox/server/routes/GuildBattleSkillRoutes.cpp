#include <algorithm>
#include <set>

#include "master/Enums.h"
#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr int AUTO_TYPES = 4;

/// What the automatic choice puts first: the four captions of the client's choice popup, in their order.
enum class Emphasis { Balance = 1, Physical = 2, Recovery = 3, Support = 4 };

/// One party and the pieces of the account and master data that its skills are checked against.
struct PartySkills {
  PartySkills(Call& call, ArenaParties& parties)
      : unitId(call.request.Int("unit_id")),
        partyId(call.request.Int("party_id")),
        party(parties.Party(unitId, partyId)),
        limits(parties.LimitsOf(party.at("dynamis_character_id"))),
        members(parties.Members(unitId, partyId)) {}

  bool IsMember(int characterId) const { return std::ranges::find(members, characterId) != members.end(); }

  const int unitId;
  const int partyId;
  const Json& party;
  const ArenaParties::Limits limits;
  const std::vector<int> members;
};

/// A skill that a member has learnt, with the facts by which the automatic choice ranks it.
struct Learnt {
  int skillId = 0;
  int characterId = 0;
  int score = 0;
};

Emphasis EmphasisOf(const Call& call, const char* field) {
  const int type = call.request.Int(field);
  if (type < 1 || type > AUTO_TYPES) Refuse("自動編成の種類が正しくありません。");
  return static_cast<Emphasis>(type);
}

int ActiveScore(const Json& row, int level, Emphasis emphasis) {
  // The icon says what a skill does: 1 to 3 strike, 4 and 5 heal or revive, the rest strengthen and weaken.
  const int icon = row.value("icon_id", 0);
  const bool fits = (emphasis == Emphasis::Physical && icon >= 1 && icon <= 3) ||
                    (emphasis == Emphasis::Recovery && (icon == 4 || icon == 5)) ||
                    (emphasis == Emphasis::Support && icon >= 6);
  return level + (fits ? 100 : 0);
}

int PassiveScore(const Json& row, const Json& level, Emphasis emphasis) {
  const auto rate = [&](int n) { return level.value("skill_rate_" + std::to_string(n), 0); };
  const bool everyone = row.value("target_type", 0) == static_cast<int>(EEquipmentTarget::ALL);
  switch (emphasis) {
    case Emphasis::Physical: return rate(1) * 10 + rate(2);
    case Emphasis::Recovery: return (rate(2) + rate(4)) * 10;
    case Emphasis::Support: return (everyone ? 100 : 0) + rate(2) + rate(4);
    case Emphasis::Balance: break;
  }
  return rate(1) + rate(2) + rate(3) + rate(4);
}

/// Best first; among equals, the members' order and then the order in which they learnt them.
void Rank(std::vector<Learnt>& skills) {
  std::ranges::stable_sort(skills, [](const Learnt& a, const Learnt& b) { return a.score > b.score; });
}

void ReplyChoice(Call& call, const char* prefix, const std::vector<Learnt>& chosen) {
  Json skillIds = Json::array(), characterIds = Json::array();
  for (const Learnt& skill : chosen) {
    skillIds.push_back(skill.skillId);
    characterIds.push_back(skill.characterId);
  }
  call.reply[std::string(prefix) + "_skill_ids"] = std::move(skillIds);
  call.reply[std::string(prefix) + "_skill_character_ids"] = std::move(characterIds);
}

/// Checks one list of skills against the party: every pair is a member's learnt skill, listed once, of the party's
/// side when `sameRole`.
void CheckChoice(Call& call, const PartySkills& party, const char* learntTable, bool sameRole,
                 const std::vector<int>& skillIds, const std::vector<int>& characterIds) {
  if (skillIds.size() != characterIds.size()) Refuse("スキルの指定が正しくありません。");
  std::set<std::pair<int, int>> seen;
  for (size_t i = 0; i < skillIds.size(); ++i) {
    if (!party.IsMember(characterIds[i])) Refuse("パーティにいないキャラクターのスキルです。");
    if (!call.account.Find(learntTable, {{"character_id", characterIds[i]}, {"skill_id", skillIds[i]}})) {
      Refuse("習得していないスキルです。");
    }
    if (!seen.emplace(characterIds[i], skillIds[i]).second) Refuse("同じスキルが重ねて指定されています。");
    if (sameRole && call.master.Get("m_skill_gvg", skillIds[i]).value("role", 0) != party.party.at("role")) {
      Refuse("このパーティでは使えないスキルです。");
    }
  }
}

/// What sets the party's two lists of skills apart when the player saves one.
struct SkillList {
  const char* learntTable;
  const char* partyTable;
  const char* replyKey;
  /// Only skills of the party's side may be chosen.
  bool sameRole;
  /// A skill that several members bring takes one place.
  bool countsOnce;
  int ArenaParties::Limits::* limit;
};

constexpr SkillList ACTIVE_SKILLS{
    "user_character_skill_gvg",         ArenaParties::ACTIVE_SKILL_TABLE, ArenaParties::ACTIVE_SKILL_KEY, true, true,
    &ArenaParties::Limits::activeSkills};
constexpr SkillList PASSIVE_SKILLS{"user_character_skill_gvg_passive",
                                   ArenaParties::PASSIVE_SKILL_TABLE,
                                   ArenaParties::PASSIVE_SKILL_KEY,
                                   false,
                                   false,
                                   &ArenaParties::Limits::passiveSkills};

void SetSkills(Call& call, const SkillList& list) {
  ArenaParties parties(call);
  const PartySkills party(call, parties);
  const std::vector<int> skillIds = call.request.Ints("skill_ids");
  const std::vector<int> characterIds = call.request.Ints("character_ids");
  CheckChoice(call, party, list.learntTable, list.sameRole, skillIds, characterIds);
  const auto places = list.countsOnce ? std::ssize(std::set(skillIds.begin(), skillIds.end())) : std::ssize(skillIds);
  if (places > party.limits.*list.limit) Refuse("スキルの数が上限を超えています。");
  parties.SetSkills(list.partyTable, party.unitId, party.partyId, skillIds, characterIds);
  parties.Reply(list.partyTable, list.replyKey, party.unitId, party.partyId);
}

/// Proposes the best active skills of the party's side. The party keeps its skills until the player saves a list.
void SetActiveSkillAuto(Call& call) {
  ArenaParties parties(call);
  const PartySkills party(call, parties);
  const Emphasis emphasis = EmphasisOf(call, "active_skill_type");
  std::vector<Learnt> skills;
  for (const int member : party.members) {
    for (const Json& learnt : SelectRows(call.account.Table("user_character_skill_gvg"), {{"character_id", member}})) {
      const Json* row = call.master.Find("m_skill_gvg", learnt.at("skill_id").get<int>());
      if (!row || row->value("role", 0) != party.party.at("role")) continue;
      skills.push_back({learnt.at("skill_id"), member, ActiveScore(*row, learnt.at("lv"), emphasis)});
    }
  }
  Rank(skills);
  // Each skill chosen comes with every member who brings it, as when the player picks it.
  std::vector<int> picked;
  for (const Learnt& skill : skills) {
    if (std::ssize(picked) == party.limits.activeSkills) break;
    if (std::ranges::find(picked, skill.skillId) == picked.end()) picked.push_back(skill.skillId);
  }
  std::vector<Learnt> chosen;
  for (const int skillId : picked) {
    for (const Learnt& skill : skills) {
      if (skill.skillId == skillId) chosen.push_back(skill);
    }
  }
  ReplyChoice(call, "active", chosen);
}

void SetPassiveSkillAuto(Call& call) {
  ArenaParties parties(call);
  const PartySkills party(call, parties);
  const Emphasis emphasis = EmphasisOf(call, "passive_skill_type");
  std::vector<Learnt> skills;
  for (const int member : party.members) {
    const Json learnts = SelectRows(call.account.Table("user_character_skill_gvg_passive"), {{"character_id", member}});
    for (const Json& learnt : learnts) {
      const int skillId = learnt.at("skill_id");
      const Json* row = call.master.Find("m_skill_gvg_passive", skillId);
      const Json* level =
          call.master.Find("m_skill_gvg_passive_lv", {{"skill_gvg_passive_id", skillId}, {"level", learnt.at("lv")}});
      if (!row || !level) continue;
      skills.push_back({skillId, member, PassiveScore(*row, *level, emphasis)});
    }
  }
  Rank(skills);
  if (std::ssize(skills) > party.limits.passiveSkills) skills.resize(party.limits.passiveSkills);
  ReplyChoice(call, "passive", skills);
}

const Routes ROUTES = {
    {"/guild_battle_party/set_active_skill", [](Call& call) { SetSkills(call, ACTIVE_SKILLS); }},
    {"/guild_battle_party/set_active_skill_auto", SetActiveSkillAuto},
    {"/guild_battle_party/set_passive_skill", [](Call& call) { SetSkills(call, PASSIVE_SKILLS); }},
    {"/guild_battle_party/set_passive_skill_auto", SetPassiveSkillAuto},
};

}  // namespace
}  // namespace VL::Sandbox
