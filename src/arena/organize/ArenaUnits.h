#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/records/PartyRecords.h"

/// What the organiser's screens say alike about a unit or a party of the store.
namespace VL::ArenaUnits {

constexpr int MaxUnitNum = 6;
constexpr int MaxPartyNum = 3;

/// Null for a unit that the player has not made yet.
std::shared_ptr<API::user_gvg_unit> FindUnit(int unitId);
/// The unit's name, or "UNIT" and its number for one that has no record.
std::string UnitName(int unitId);
/// "PARTY 2".
std::string PartyName(int partyId);
/// The members' character ids, in slot order.
std::vector<int> MemberIds(int unitId, int partyId);
/// The party's total power, its leader counted.
int TotalPower(const API::user_gvg_party& party);

}  // namespace VL::ArenaUnits
