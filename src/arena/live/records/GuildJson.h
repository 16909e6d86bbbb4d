#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arena/live/records/ActiveSkillJson.h"
#include "arena/live/records/MemberJson.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

namespace VL::Events {

struct AttackChainJson {
  AttackChainJson() = default;
  explicit AttackChainJson(const Json& map);

  int chain_count = 0;
  DateTime last_chain_time;
};

/// When one of a guardian's skills is ready again.
struct ActiveSkillChargeJson {
  ActiveSkillChargeJson() = default;
  ActiveSkillChargeJson(int skillID, const Json& map);

  int skillID = 0;
  DateTime charge_end_at;
};

/// A guild's active guardian.
struct GuardianJson {
  GuardianJson() = default;
  explicit GuardianJson(const Json& map);

  int guardian_id = 0;
  int hp = 0;
  int max_hp = 0;
  DateTime cool_time_end_at;
  std::vector<ActiveSkillChargeJson> active_skill_charge_list;
};

/// One of the guardians that a guild may call.
struct GuardianListJson {
  GuardianListJson() = default;
  explicit GuardianListJson(const Json& map);

  int no = 0;
  int guardian_id = 0;
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int magic_attack = 0;
  int magic_defense = 0;
  OrderedMap<int, int> elements;
  std::vector<ActiveSkillJson> active_skills;
  std::vector<ActiveSkillJson> passive_skills;
};

/// One side of the battle field.
struct GuildJson {
  GuildJson() = default;
  explicit GuildJson(const Json& map);

  /// Takes what a partial battle field says of this guild. Members are never added or removed by it.
  void Update(const Json& map);
  /// Null when the member is not of this guild.
  const MemberJson* GetUser(int userID) const;
  MemberJson* GetUser(int userID);
  /// The front (or back) members, in the guild's order.
  std::vector<MemberJson> GetMember(bool isFront) const;

  int guild_id = 0;
  std::string guild_name;
  int guardian_wait_time = 0;
  std::optional<AttackChainJson> attack_chain;
  /// Weakest first.
  OrderedMap<int, MemberJson> members;
  std::optional<GuardianJson> guardian;
  std::vector<GuardianListJson> guardian_list;
};

/// The members of a list, weakest first, by user id; a user id listed twice keeps its first entry.
OrderedMap<int, MemberJson> MembersOf(const Json& map);

}  // namespace VL::Events
