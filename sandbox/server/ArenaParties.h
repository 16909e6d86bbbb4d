#pragma once

#include <string>
#include <vector>

#include "sandbox/server/Call.h"

namespace VL::Sandbox {

/// The player's arena units and their parties, as the account keeps them: "user_gvg_unit" (a unit may have no row
/// yet), "user_gvg_party", and the members and skills of each party in "user_gvg_party_member",
/// "user_gvg_party_active_skill" and "user_gvg_party_passive_skill", in slot order. A party is led by a dynamis
/// character, whose deck limit bounds its members and skills; its members are regular characters, none of whom is in
/// another party of the same unit.
class ArenaParties {
 public:
  static constexpr int UNITS = 6;
  static constexpr int PARTIES = 3;
  static constexpr int FRONT = 1;
  static constexpr int BACK = 2;

  static constexpr char UNIT_TABLE[] = "user_gvg_unit";
  static constexpr char PARTY_TABLE[] = "user_gvg_party";
  static constexpr char MEMBER_TABLE[] = "user_gvg_party_member";
  static constexpr char ACTIVE_SKILL_TABLE[] = "user_gvg_party_active_skill";
  static constexpr char PASSIVE_SKILL_TABLE[] = "user_gvg_party_passive_skill";
  /// The replies carry the skills under shorter keys.
  static constexpr char ACTIVE_SKILL_KEY[] = "user_gvg_active_skill";
  static constexpr char PASSIVE_SKILL_KEY[] = "user_gvg_passive_skill";

  /// How many members and skills a leader allows.
  struct Limits {
    int regular = 0;
    int activeSkills = 0;
    int passiveSkills = 0;
  };

  explicit ArenaParties(Call& call) : _call(call) {}

  /// Refuse a number outside 1 to 6, or 1 to 3.
  static int CheckUnitId(int unitId);
  static int CheckPartyId(int partyId);

  /// Null when the player has not made that unit yet.
  Json* FindUnit(int unitId);
  /// The unit's row, made with its default name if there is none.
  Json& Unit(int unitId);
  Json* FindParty(int unitId, int partyId);
  /// Refuses a party that does not exist.
  Json& Party(int unitId, int partyId);
  /// The unit chosen for the arena and its chosen party; null when none is chosen or that party is gone.
  Json* SelectedParty();
  bool IsSelectedParty(int unitId, int partyId);

  /// The members' character ids in slot order.
  std::vector<int> Members(int unitId, int partyId);
  /// Characters in the unit's other parties: members, or leaders when `leaders` is set.
  std::vector<int> UsedElsewhere(int unitId, int partyId, bool leaders);
  /// Rows of one party in one of the tables, in slot order.
  Json Rows(const char* table, int unitId, int partyId);
  /// Puts the party's rows of that table in the reply under its key, also when there are none, so that the client
  /// drops what it had.
  void Reply(const char* table, const char* key, int unitId, int partyId);
  /// The party's members and both skill lists.
  void ReplyContents(int unitId, int partyId);

  /// Refuses a character that the player lacks or that cannot lead.
  Limits LimitsOf(int dynamisCharacterId);
  /// Takes every member and skill out of the party; the party keeps its side and leader.
  void Release(int unitId, int partyId);
  /// Replaces the members, and drops the skills of characters who are no longer among them.
  void SetMembers(int unitId, int partyId, const std::vector<int>& characterIds);
  /// Replaces one skill list: the skill of each slot, with the member who brings it.
  void SetSkills(const char* table, int unitId, int partyId, const std::vector<int>& skillIds,
                 const std::vector<int>& characterIds);
  /// Removes the party, its members and its skills.
  void Remove(int unitId, int partyId);

  /// Makes the units of a starting account from its "start_arena_units": each with "unit_id", "name", "is_select",
  /// "selected_party_id" and "parties", a party with "party_id", "role", "leader", "members", and "active_skills" and
  /// "passive_skills" as pairs of a skill and the member who brings it.
  void ExpandStartingUnits();

 private:
  void RemoveRows(const char* table, int unitId, int partyId);

  Call& _call;
};

}  // namespace VL::Sandbox
