/*
 * Turns guild battle actions into requests: each method pairs a fixed path with its arguments
 * under snake_case keys, passes them to Call or CallWithoutPocket and returns the resulting
 * APIRequest reference as it is. Some methods add a StoreMerge value as third argument, often
 * built from the same ids as the request, so the two must be changed together. No argument is
 * checked here, so ranges and the order of calls are up to the caller.
 */
#include "net/APIManager.h"

namespace VL::API {

APIRequest& APIManager::SendGuildBattleTopApi() { return Call("/guild_battle/index"); }

// The keys count from 1 while the indexes count from 0, so entries[0] goes out as entry_1 and
// entries[2] as entry_3. Indexes 0 to 2 are read without a check, so the three must be present.
APIRequest& APIManager::SendGuildBattleDoEntryApi(int mode, const EntryTimes& entries) {
  return Call("/guild_battle/do_entry",
              {{"mode", mode}, {"entry_1", entries[0]}, {"entry_2", entries[1]}, {"entry_3", entries[2]}});
}

APIRequest& APIManager::SendGuildBattleEditApi(const std::string& strategyComment) {
  return Call("/guild_battle/edit", {{"strategy_comment", strategyComment}});
}

APIRequest& APIManager::SendGuildBattleRoleRequestApi(int role) {
  return Call("/guild_battle/role_request", {{"role", role}});
}

APIRequest& APIManager::SendGuildBattleRecordApi(int guildId) {
  return Call("/guild_battle/record", {{"guild_id", guildId}});
}

APIRequest& APIManager::SendGuildBattleActionLogApi(int matchId, int roundNo, int page) {
  return Call("/guild_battle/action_log", {{"match_id", matchId}, {"round_no", roundNo}, {"page", page}});
}

APIRequest& APIManager::SendGuildBattleGuardianTopApi() { return Call("/guild_battle_guardian/index"); }

APIRequest& APIManager::SendGuildBattleGuardianSetApi(const Ids& guardianIds) {
  return Call("/guild_battle_guardian/set", {{"guardian_ids", guardianIds}});
}

// Both ids are used twice, in the body and in the merge. For unit 4 and party 2 the merge is
// GvgUnitSelected(4, 2).
APIRequest& APIManager::SendGuildBattleUnitSelectApi(int unitId, int partyId) {
  return Call("/guild_battle_unit/select", {{"unit_id", unitId}, {"party_id", partyId}},
              StoreMerge::GvgUnitSelected(unitId, partyId));
}

APIRequest& APIManager::SendGuildBattleUnitEditApi(int unitId, const std::string& name) {
  return Call("/guild_battle_unit/edit", {{"unit_id", unitId}, {"name", name}});
}

// The request names both units, but the merge is built for the second alone: copying with 3 and 5
// sends unit_id_1 3 and unit_id_2 5, and passes 5 to GvgUnitReplaced.
APIRequest& APIManager::SendGuildBattleUnitCopyApi(int unitId1, int unitId2) {
  return Call("/guild_battle_unit/copy", {{"unit_id_1", unitId1}, {"unit_id_2", unitId2}},
              StoreMerge::GvgUnitReplaced(unitId2));
}

// Goes through CallWithoutPocket and names no merge, whereas SendGuildBattlePartyDisbandApi sends
// the same two keys through Call and builds a merge from them.
APIRequest& APIManager::SendGuildBattleUnitDisbandApi(int unitId, const Ids& partyIds) {
  return CallWithoutPocket("/guild_battle_unit/disband", {{"unit_id", unitId}, {"party_ids", partyIds}});
}

APIRequest& APIManager::SendGuildBattlePartySetApi(int unitId, int partyId, const Ids& characterIds) {
  return Call("/guild_battle_party/set", {{"unit_id", unitId}, {"party_id", partyId}, {"character_ids", characterIds}},
              StoreMerge::GvgPartyContents(unitId, partyId));
}

// Uses the same GvgPartyContents merge as SendGuildBattlePartySetApi. The role and the character
// id go into the request only, so the merge is not told of them.
APIRequest& APIManager::SendGuildBattlePartyEditApi(int unitId, int partyId, int role, int characterId) {
  return Call("/guild_battle_party/edit",
              {{"unit_id", unitId}, {"party_id", partyId}, {"role", role}, {"character_id", characterId}},
              StoreMerge::GvgPartyContents(unitId, partyId));
}

APIRequest& APIManager::SendGuildBattlePartySelectApi(int unitId, int partyId) {
  return CallWithoutPocket("/guild_battle_party/select", {{"unit_id", unitId}, {"party_id", partyId}});
}

// The list of party ids is handed over whole to both the request and the merge, so one call can
// cover several parties of one unit.
APIRequest& APIManager::SendGuildBattlePartyDisbandApi(int unitId, const Ids& partyIds) {
  return Call("/guild_battle_party/disband", {{"unit_id", unitId}, {"party_ids", partyIds}},
              StoreMerge::GvgPartiesRemoved(unitId, partyIds));
}

APIRequest& APIManager::SendGuildBattlePartyDismissAllApi(int unitId, int partyId) {
  return Call("/guild_battle_party/dismiss_all", {{"unit_id", unitId}, {"party_id", partyId}},
              StoreMerge::GvgPartyReleased(unitId, partyId));
}

APIRequest& APIManager::SendGuildBattlePartySetAutoApi(int unitId, int partyId, int partyType) {
  return Call("/guild_battle_party/set_auto", {{"unit_id", unitId}, {"party_id", partyId}, {"party_type", partyType}});
}

APIRequest& APIManager::SendGuildBattlePartySetActiveSkillApi(int unitId, int partyId, const Ids& skillIds,
                                                              const Ids& characterIds) {
  // The closing true is what tells this merge from the one for passive skills, which passes false.
  // Both flags compile in either place, so take care when copying one method to the other.
  return Call("/guild_battle_party/set_active_skill",
              {{"unit_id", unitId}, {"party_id", partyId}, {"skill_ids", skillIds}, {"character_ids", characterIds}},
              StoreMerge::GvgPartySkills(unitId, partyId, true));
}

// Names StoreMerge::Nothing outright, where the method that takes explicit skill ids passes
// GvgPartySkills. Without that argument the choice would fall to Call.
APIRequest& APIManager::SendGuildBattlePartySetActiveSkillAutoApi(int unitId, int partyId, int activeSkillType) {
  return Call("/guild_battle_party/set_active_skill_auto",
              {{"unit_id", unitId}, {"party_id", partyId}, {"active_skill_type", activeSkillType}},
              StoreMerge::Nothing);
}

APIRequest& APIManager::SendGuildBattlePartySetPassiveSkillApi(int unitId, int partyId, const Ids& skillIds,
                                                               const Ids& characterIds) {
  // Same keys as for active skills, so only the path and the false flag keep the two requests
  // apart.
  return Call("/guild_battle_party/set_passive_skill",
              {{"unit_id", unitId}, {"party_id", partyId}, {"skill_ids", skillIds}, {"character_ids", characterIds}},
              StoreMerge::GvgPartySkills(unitId, partyId, false));
}

APIRequest& APIManager::SendGuildBattlePartySetPassiveSkillAutoApi(int unitId, int partyId, int passiveSkillType) {
  return Call("/guild_battle_party/set_passive_skill_auto",
              {{"unit_id", unitId}, {"party_id", partyId}, {"passive_skill_type", passiveSkillType}},
              StoreMerge::Nothing);
}

}  // namespace VL::API
