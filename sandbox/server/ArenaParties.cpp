/*
 * Keeps the arena units, their parties, and the members and skills of each party as rows of five
 * account tables, tied together by unit_id and party_id. Member and skill lists are replaced
 * whole: a setter removes the party's rows of one table and adds new ones with slots numbered from
 * 1. Members and the replies read through Rows, which sorts by slot. Setting members also rewrites
 * both skill lists, so a party gets its members before its skills.
 */
#include "sandbox/server/ArenaParties.h"

#include <fmt/format.h>

#include <algorithm>

namespace VL::Sandbox {
namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Sorts its own value and returns it, so the account's table keeps its order. Each row must have
// slot_no, since at throws without it.
Json SortedBySlot(Json rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
    return a.at("slot_no").get<int>() < b.at("slot_no").get<int>();
  });
  return rows;
}

}  // namespace

int ArenaParties::CheckUnitId(int unitId) {
  if (unitId < 1 || unitId > UNITS) Refuse("ユニットが見つかりません。");
  return unitId;
}

int ArenaParties::CheckPartyId(int partyId) {
  if (partyId < 1 || partyId > PARTIES) Refuse("パーティが見つかりません。");
  return partyId;
}

Json* ArenaParties::FindUnit(int unitId) { return _call.account.Find(UNIT_TABLE, {{"unit_id", unitId}}); }

// The id is checked before the lookup, so no row is made for a unit out of range. A new unit is
// not selected, and its selected_party_id of 0 is no valid party number.
Json& ArenaParties::Unit(int unitId) {
  if (Json* unit = FindUnit(CheckUnitId(unitId))) return *unit;
  return _call.account.Add(
      UNIT_TABLE,
      {{"unit_id", unitId}, {"name", fmt::format("UNIT{}", unitId)}, {"is_select", 0}, {"selected_party_id", 0}});
}

Json* ArenaParties::FindParty(int unitId, int partyId) {
  return _call.account.Find(PARTY_TABLE, {{"unit_id", unitId}, {"party_id", partyId}});
}

Json& ArenaParties::Party(int unitId, int partyId) {
  Json* party = FindParty(CheckUnitId(unitId), CheckPartyId(partyId));
  // The dereference below relies on Refuse not returning.
  if (!party) Refuse("パーティが見つかりません。");
  return *party;
}

Json* ArenaParties::SelectedParty() {
  const Json* unit = _call.account.Find(UNIT_TABLE, {{"is_select", 1}});
  if (!unit) return nullptr;
  // The ids go in without range checks: a selected_party_id of 0 finds no row and gives null.
  return FindParty(unit->at("unit_id"), unit->at("selected_party_id"));
}

bool ArenaParties::IsSelectedParty(int unitId, int partyId) {
  const Json* selected = SelectedParty();
  return selected && selected->at("unit_id") == unitId && selected->at("party_id") == partyId;
}

std::vector<int> ArenaParties::Members(int unitId, int partyId) {
  std::vector<int> ids;
  for (const Json& member : Rows(MEMBER_TABLE, unitId, partyId)) ids.push_back(member.at("character_id"));
  return ids;
}

// Skips the party's own rows, so that saving a party again does not clash with itself. With
// members 10 and 11 in party 1 and 12 in party 2, asking for party 2 gives 10 and 11.
std::vector<int> ArenaParties::UsedElsewhere(int unitId, int partyId, bool leaders) {
  std::vector<int> ids;
  const char* table = leaders ? PARTY_TABLE : MEMBER_TABLE;
  const char* column = leaders ? "dynamis_character_id" : "character_id";
  for (const Json& row : SelectRows(_call.account.Table(table), {{"unit_id", unitId}})) {
    if (row.at("party_id") != partyId) ids.push_back(row.at(column));
  }
  return ids;
}

Json ArenaParties::Rows(const char* table, int unitId, int partyId) {
  return SortedBySlot(SelectRows(_call.account.Table(table), {{"unit_id", unitId}, {"party_id", partyId}}));
}

void ArenaParties::Reply(const char* table, const char* key, int unitId, int partyId) {
  _call.reply[key] = Rows(table, unitId, partyId);
}

void ArenaParties::ReplyContents(int unitId, int partyId) {
  Reply(MEMBER_TABLE, MEMBER_TABLE, unitId, partyId);
  Reply(ACTIVE_SKILL_TABLE, ACTIVE_SKILL_KEY, unitId, partyId);
  Reply(PASSIVE_SKILL_TABLE, PASSIVE_SKILL_KEY, unitId, partyId);
}

ArenaParties::Limits ArenaParties::LimitsOf(int dynamisCharacterId) {
  // The row itself is not used: the lookup is the check that the player has the character.
  _call.account.Get("user_character", {{"character_id", dynamisCharacterId}});
  const int limitId = _call.master.Get("m_character", dynamisCharacterId).at("dynamis_deck_limit_id");
  if (limitId == 0) Refuse("このキャラクターはリーダーになれません。");
  const Json& limit = _call.master.Get("m_dynamis_deck_limit", limitId);
  return {limit.at("regular_limit"), limit.at("active_skill_limit"), limit.at("passive_skill_limit")};
}

void ArenaParties::RemoveRows(const char* table, int unitId, int partyId) {
  // Qualified, because the member function of the same name hides the one of the namespace.
  Sandbox::RemoveRows(_call.account.Table(table), {{"unit_id", unitId}, {"party_id", partyId}});
}

void ArenaParties::Release(int unitId, int partyId) {
  for (const char* table : {MEMBER_TABLE, ACTIVE_SKILL_TABLE, PASSIVE_SKILL_TABLE}) RemoveRows(table, unitId, partyId);
}

// Stores the ids as given; deck limits and characters used elsewhere are not checked here. An
// empty list clears both skill lists too.
void ArenaParties::SetMembers(int unitId, int partyId, const std::vector<int>& characterIds) {
  RemoveRows(MEMBER_TABLE, unitId, partyId);
  int slotNo = 0;
  for (const int id : characterIds) {
    _call.account.Add(MEMBER_TABLE,
                      {{"unit_id", unitId}, {"party_id", partyId}, {"slot_no", ++slotNo}, {"character_id", id}});
  }
  for (const char* table : {ACTIVE_SKILL_TABLE, PASSIVE_SKILL_TABLE}) {
    std::vector<int> skills;
    std::vector<int> holders;
    // The skills that stay close up: with holders 10, 11 and 12 in slots 1 to 3 and members now 10
    // and 12, the third skill moves to slot 2.
    for (const Json& skill : Rows(table, unitId, partyId)) {
      if (!Contains(characterIds, skill.at("character_id"))) continue;
      skills.push_back(skill.at("skill_id"));
      holders.push_back(skill.at("character_id"));
    }
    SetSkills(table, unitId, partyId, skills, holders);
  }
}

void ArenaParties::SetSkills(const char* table, int unitId, int partyId, const std::vector<int>& skillIds,
                             const std::vector<int>& characterIds) {
  // Checked before anything is removed, so a refused call leaves the old list as it was.
  if (skillIds.size() != characterIds.size()) Refuse("スキルの指定が正しくありません。");
  RemoveRows(table, unitId, partyId);
  for (size_t i = 0; i < skillIds.size(); ++i) {
    _call.account.Add(table, {{"unit_id", unitId},
                              {"party_id", partyId},
                              {"slot_no", static_cast<int>(i) + 1},
                              {"skill_id", skillIds[i]},
                              {"character_id", characterIds[i]}});
  }
}

// The unit's selected_party_id is not reset; if it named this party, SelectedParty finds no row
// and gives null.
void ArenaParties::Remove(int unitId, int partyId) {
  Release(unitId, partyId);
  RemoveRows(PARTY_TABLE, unitId, partyId);
}

void ArenaParties::ExpandStartingUnits() {
  for (const Json& entry : _call.account.Take("start_arena_units")) {
    const int unitId = entry.at("unit_id");
    _call.account.Add(UNIT_TABLE, {{"unit_id", unitId},
                                   {"name", entry.at("name")},
                                   {"is_select", entry.value("is_select", 0)},
                                   {"selected_party_id", entry.value("selected_party_id", 0)}});
    for (const Json& party : entry.value("parties", Json::array())) {
      const int partyId = party.at("party_id");
      _call.account.Add(PARTY_TABLE, {{"unit_id", unitId},
                                      {"party_id", partyId},
                                      {"role", party.at("role")},
                                      {"dynamis_character_id", party.at("leader")}});
      // Members go before skills: SetMembers filters the skill lists by the new members, so run
      // last it would drop skills whose holder is not a member.
      SetMembers(unitId, partyId, party.value("members", std::vector<int>{}));
      for (const auto& [table, key] :
           {std::pair{ACTIVE_SKILL_TABLE, "active_skills"}, std::pair{PASSIVE_SKILL_TABLE, "passive_skills"}}) {
        std::vector<int> skills;
        std::vector<int> holders;
        // Each pair is split over two parallel lists: [501, 10] puts skill 501 in skills and
        // character 10 at the same index of holders.
        for (const Json& pair : party.value(key, Json::array())) {
          skills.push_back(pair.at(0));
          holders.push_back(pair.at(1));
        }
        SetSkills(table, unitId, partyId, skills, holders);
      }
    }
  }
}

}  // namespace VL::Sandbox
