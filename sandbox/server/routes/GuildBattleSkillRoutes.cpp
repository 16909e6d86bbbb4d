#include <algorithm>
#include <set>

#include "sandbox/server/ArenaParties.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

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

void SetActiveSkill(Call& call) {
  ArenaParties parties(call);
  const PartySkills party(call, parties);
  const std::vector<int> skillIds = call.request.Ints("skill_ids");
  const std::vector<int> characterIds = call.request.Ints("character_ids");
  CheckChoice(call, party, "user_character_skill_gvg", true, skillIds, characterIds);
  // A skill that several members bring takes one place.
  if (std::ssize(std::set(skillIds.begin(), skillIds.end())) > party.limits.activeSkills) {
    Refuse("スキルの数が上限を超えています。");
  }
  parties.SetSkills(ArenaParties::ACTIVE_SKILL_TABLE, party.unitId, party.partyId, skillIds, characterIds);
  parties.Reply(ArenaParties::ACTIVE_SKILL_TABLE, ArenaParties::ACTIVE_SKILL_KEY, party.unitId, party.partyId);
}

void SetPassiveSkill(Call& call) {
  ArenaParties parties(call);
  const PartySkills party(call, parties);
  const std::vector<int> skillIds = call.request.Ints("skill_ids");
  const std::vector<int> characterIds = call.request.Ints("character_ids");
  CheckChoice(call, party, "user_character_skill_gvg_passive", false, skillIds, characterIds);
  if (std::ssize(skillIds) > party.limits.passiveSkills) Refuse("スキルの数が上限を超えています。");
  parties.SetSkills(ArenaParties::PASSIVE_SKILL_TABLE, party.unitId, party.partyId, skillIds, characterIds);
  parties.Reply(ArenaParties::PASSIVE_SKILL_TABLE, ArenaParties::PASSIVE_SKILL_KEY, party.unitId, party.partyId);
}

const Routes ROUTES = {
    {"/guild_battle_party/set_active_skill", SetActiveSkill},
    {"/guild_battle_party/set_passive_skill", SetPassiveSkill},
};

}  // namespace
}  // namespace VL::Sandbox
