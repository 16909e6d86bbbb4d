/*
 * Builds member and ailment records from JSON and applies partial updates to a member. The
 * constructor gives missing fields a default, whereas Update leaves a field alone unless the map
 * carries a readable value for it. Identity, maximum health and the base stats are set only at
 * construction.
 */
#include "arena/live/records/MemberJson.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

StatusAilmentsJson::AilmentsJson::AilmentsJson(const Json& map)
    : is_fired(Read<int>(map, "is_fired")),
      effect_count(Read<int>(map, "effect_count")),
      rate(Read<int>(map, "rate")) {}

StatusAilmentsJson::StatusAilmentsJson(const Json& map) {
  for (const auto& [key, value] : map.items()) {
    const auto id = IdOf(key);
    // Keys that are no integer and values that are no map are skipped, and the first entry for an
    // id is kept.
    if (id && value.is_object() && !elements.contains(*id)) elements[*id] = AilmentsJson(value);
  }
}

MemberJson::MemberJson(const Json& map)
    : user_id(Read<int>(map, "user_id")),
      user_name(Read<std::string>(map, "user_name")),
      role(Read<int>(map, "role")),
      post_id(Read<int>(map, "post_id")),
      hp(Read<int>(map, "hp")),
      max_hp(Read<int>(map, "max_hp")),
      attack(Read<int>(map, "attack")),
      defense(Read<int>(map, "defense")),
      magic_attack(Read<int>(map, "magic_attack")),
      magic_defense(Read<int>(map, "magic_defense")),
      buff_attack(Read<float>(map, "buff_attack")),
      buff_defense(Read<float>(map, "buff_defense")),
      buff_magic_attack(Read<float>(map, "buff_magic_attack")),
      buff_magic_defense(Read<float>(map, "buff_magic_defense")),
      kill_num(Read<int>(map, "kill_num")),
      leader_character_id(Read<int>(map, "leader_character_id")),
      is_stun(Read<int>(map, "is_stun")),
      stun_begin_at(ReadDate(map, "stun_begin_at")),
      is_dynamis_mode(Read<int>(map, "is_dynamis_mode")),
      is_entry(Read<int>(map, "is_entry")),
      is_online(Read<int>(map, "is_online")),
      dynamis_clash_end_at(ReadDateNull(map, "dynamis_clash_end_at")) {
  if (const Json* ailments = MapOf(map, "status_ailments")) statusAilments.emplace(*ailments);
  // Read this way, a missing gauge time keeps the DateTime default; ReadDate, used for
  // stun_begin_at, would give the greatest date instead.
  ReadIfPresent(map, "dynamis_gauge", dynamis_gauge);
  ReadIfPresent(map, "dynamis_gauge_updated_at", dynamis_gauge_updated_at);
}

void MemberJson::Update(const Json& map) {
  ReadIfPresent(map, "hp", hp);
  ReadIfPresent(map, "role", role);
  ReadIfPresent(map, "buff_attack", buff_attack);
  ReadIfPresent(map, "buff_defense", buff_defense);
  ReadIfPresent(map, "buff_magic_attack", buff_magic_attack);
  ReadIfPresent(map, "buff_magic_defense", buff_magic_defense);
  ReadIfPresent(map, "is_stun", is_stun);
  ReadIfPresent(map, "stun_begin_at", stun_begin_at);
  ReadIfPresent(map, "is_dynamis_mode", is_dynamis_mode);
  // ReadDateNull gives no date for a missing key, so without this test an update that is silent
  // about the clash would erase it.
  if (FindValue(map, "dynamis_clash_end_at")) dynamis_clash_end_at = ReadDateNull(map, "dynamis_clash_end_at");
  ReadIfPresent(map, "dynamis_gauge", dynamis_gauge);
  ReadIfPresent(map, "dynamis_gauge_updated_at", dynamis_gauge_updated_at);
  // The new map replaces the whole set: an ailment it does not list is gone, and an empty map
  // clears them all. Without the key the old set stays.
  if (const Json* ailments = MapOf(map, "status_ailments")) statusAilments.emplace(*ailments);
}

}  // namespace VL::Events
