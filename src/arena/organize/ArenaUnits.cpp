/*
 * Looks up arena units and parties in the player data store on each call and keeps nothing itself,
 * so an answer follows the store as it is at that moment.
 */
#include "arena/organize/ArenaUnits.h"

#include <fmt/format.h>

#include "player/UserDataManager.h"

namespace VL::ArenaUnits {

std::shared_ptr<API::user_gvg_unit> FindUnit(int unitId) {
  for (const auto& unit : UserDataManager::Inst()._user_gvg_unit) {
    if (unit->unit_id == unitId) return unit;
  }
  return nullptr;
}

std::string UnitName(int unitId) {
  const auto unit = FindUnit(unitId);
  return unit ? unit->name : fmt::format("UNIT{}", unitId);
}

std::string PartyName(int partyId) { return fmt::format("PARTY {}", partyId); }

std::vector<int> MemberIds(int unitId, int partyId) {
  std::vector<int> ids;
  for (const auto& member : UserDataManager::Inst().GetGVGPartyMember(unitId, partyId)) {
    ids.push_back(member->character_id);
  }
  return ids;
}

// The leader's id goes last, after the members', and is also passed on its own to mark who leads.
int TotalPower(const API::user_gvg_party& party) {
  std::vector<int> ids = MemberIds(party.unit_id, party.party_id);
  ids.push_back(party.dynamis_character_id);
  return UserDataManager::Inst().GetDispPartyTotalPower(ids, party.dynamis_character_id);
}

}  // namespace VL::ArenaUnits
