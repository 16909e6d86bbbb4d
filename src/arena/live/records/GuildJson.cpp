/*
 * Reads a guild with its attack chain, members and guardians from JSON, and merges later partial
 * maps into it. Construction sorts the members by strength once and stores them by user id; Update
 * then finds members by id and changes them in place. Because MemberJson::Update leaves the four
 * summed stats alone, the order set at construction stays valid.
 */
#include "arena/live/records/GuildJson.h"

#include <algorithm>

#include "arena/live/records/RecordReading.h"
#include "master/Enums.h"

namespace VL::Events {
namespace {

// Sums the base stats without the buffs, so 10 and 20 of attack with 5 and 5 of defense give 40.
int Strength(const MemberJson& member) {
  return member.attack + member.magic_attack + member.defense + member.magic_defense;
}

std::vector<ActiveSkillJson> SkillsOf(const Json& map, std::string_view key) {
  std::vector<ActiveSkillJson> skills;
  ForEachMap(map, key, [&](const Json& element) { skills.emplace_back(element); });
  return skills;
}

}  // namespace

AttackChainJson::AttackChainJson(const Json& map) : chain_count(Read<int>(map, "chain_count")) {
  ReadIfPresent(map, "last_chain_time", last_chain_time);
}

ActiveSkillChargeJson::ActiveSkillChargeJson(int skillID, const Json& map)
    : skillID(skillID), charge_end_at(ReadDate(map, "charge_end_at")) {}

GuardianJson::GuardianJson(const Json& map)
    : guardian_id(Read<int>(map, "guardian_id")),
      hp(Read<int>(map, "hp")),
      max_hp(Read<int>(map, "max_hp")),
      cool_time_end_at(ReadDate(map, "cool_time_end_at")) {
  // The charges come as an object keyed by skill id, not as a list: an entry under "12" becomes a
  // charge with skillID 12. Keys that are no integer and values that are no map are skipped.
  if (const Json* charges = MapOf(map, "active_skill_charge_list")) {
    for (const auto& [key, value] : charges->items()) {
      if (const auto id = IdOf(key); id && value.is_object()) active_skill_charge_list.emplace_back(*id, value);
    }
  }
}

GuardianListJson::GuardianListJson(const Json& map)
    : no(Read<int>(map, "no")),
      guardian_id(Read<int>(map, "guardian_id")),
      hp(Read<int>(map, "hp")),
      attack(Read<int>(map, "attack")),
      defense(Read<int>(map, "defense")),
      magic_attack(Read<int>(map, "magic_attack")),
      magic_defense(Read<int>(map, "magic_defense")),
      active_skills(SkillsOf(map, "active_skills")),
      passive_skills(SkillsOf(map, "passive_skills")) {
  if (const Json* values = MapOf(map, "elements")) {
    for (const auto& [key, value] : values->items()) {
      const auto id = IdOf(key);
      if (!id) continue;
      // GetOf throws on a value of the wrong kind; catching it inside the loop loses one element
      // and keeps the rest.
      try {
        elements[*id] = GetOf<int>(value);
      } catch (const ReadError& error) {
        Unreadable(key, error);
      }
    }
  }
}

OrderedMap<int, MemberJson> MembersOf(const Json& map) {
  std::vector<MemberJson> listed;
  ForEachMap(map, "members", [&](const Json& element) { listed.emplace_back(element); });
  // The sort is stable, so members of equal strength stay in the server's order.
  std::ranges::stable_sort(listed, {}, Strength);
  OrderedMap<int, MemberJson> members;
  for (MemberJson& member : listed) {
    // The list is already sorted, so a repeated user id keeps its weakest entry: strengths 40 and
    // 30 for one id leave the 30.
    if (!members.contains(member.user_id)) members[member.user_id] = std::move(member);
  }
  return members;
}

GuildJson::GuildJson(const Json& map)
    : guild_id(Read<int>(map, "guild_id")),
      guild_name(Read<std::string>(map, "guild_name")),
      guardian_wait_time(Read<int>(map, "guardian_wait_time")),
      members(MembersOf(map)) {
  if (const Json* chain = MapOf(map, "attack_chain")) attack_chain.emplace(*chain);
  if (const Json* active = MapOf(map, "guardian")) guardian.emplace(*active);
  ForEachMap(map, "guardian_list", [&](const Json& element) { guardian_list.emplace_back(element); });
  std::ranges::stable_sort(guardian_list, {}, &GuardianListJson::no);
}

void GuildJson::Update(const Json& map) {
  // The chain is rebuilt rather than merged, so a count missing from the new map reads as 0.
  if (const Json* chain = MapOf(map, "attack_chain")) attack_chain.emplace(*chain);
  ForEachMap(map, "members", [&](const Json& element) {
    if (MemberJson* member = GetUser(Read<int>(element, "user_id"))) member->Update(element);
  });
  // Only a guardian that the guild already has is updated, and only in id and hp; its maximum,
  // cool time and charges stay as they were constructed.
  if (const Json* active = MapOf(map, "guardian"); active && guardian) {
    ReadIfPresent(*active, "guardian_id", guardian->guardian_id);
    ReadIfPresent(*active, "hp", guardian->hp);
  }
}

const MemberJson* GuildJson::GetUser(int userID) const { return members.Find(userID); }

MemberJson* GuildJson::GetUser(int userID) { return members.Find(userID); }

// Returns copies, so changing them does not change the guild's own members. Roles come from
// updates too, so the same member can move between the two results.
std::vector<MemberJson> GuildJson::GetMember(bool isFront) const {
  const int wanted = static_cast<int>(isFront ? EGvgRole::FRONT : EGvgRole::BACK);
  std::vector<MemberJson> found;
  for (const auto& [id, member] : members) {
    if (member.role == wanted) found.push_back(member);
  }
  return found;
}

}  // namespace VL::Events
