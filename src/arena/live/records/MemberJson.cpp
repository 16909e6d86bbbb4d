#include "arena/live/records/MemberJson.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

StatusAilmentsJson::AilmentsJson::AilmentsJson(const Json& map)
    : is_fired(SafeLoad<int>(map, "is_fired")),
      effect_count(SafeLoad<int>(map, "effect_count")),
      rate(SafeLoad<int>(map, "rate")) {}

StatusAilmentsJson::StatusAilmentsJson(const Json& map) {
  for (const auto& [key, value] : map.items()) {
    const auto id = IdOf(key);
    if (id && value.is_object() && !elements.contains(*id)) elements[*id] = AilmentsJson(value);
  }
}

MemberJson::MemberJson(const Json& map)
    : user_id(SafeLoad<int>(map, "user_id")),
      user_name(SafeLoad<std::string>(map, "user_name")),
      role(SafeLoad<int>(map, "role")),
      post_id(SafeLoad<int>(map, "post_id")),
      hp(SafeLoad<int>(map, "hp")),
      max_hp(SafeLoad<int>(map, "max_hp")),
      attack(SafeLoad<int>(map, "attack")),
      defense(SafeLoad<int>(map, "defense")),
      magic_attack(SafeLoad<int>(map, "magic_attack")),
      magic_defense(SafeLoad<int>(map, "magic_defense")),
      buff_attack(SafeLoad<float>(map, "buff_attack")),
      buff_defense(SafeLoad<float>(map, "buff_defense")),
      buff_magic_attack(SafeLoad<float>(map, "buff_magic_attack")),
      buff_magic_defense(SafeLoad<float>(map, "buff_magic_defense")),
      kill_num(SafeLoad<int>(map, "kill_num")),
      leader_character_id(SafeLoad<int>(map, "leader_character_id")),
      is_stun(SafeLoad<int>(map, "is_stun")),
      stun_begin_at(GetDateTime(map, "stun_begin_at")),
      is_dynamis_mode(SafeLoad<int>(map, "is_dynamis_mode")),
      is_entry(SafeLoad<int>(map, "is_entry")),
      is_online(SafeLoad<int>(map, "is_online")),
      dynamis_clash_end_at(GetDateTimeNull(map, "dynamis_clash_end_at")) {
  if (const Json* ailments = MapOf(map, "status_ailments")) statusAilments.emplace(*ailments);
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
  if (FindValue(map, "dynamis_clash_end_at")) dynamis_clash_end_at = GetDateTimeNull(map, "dynamis_clash_end_at");
  ReadIfPresent(map, "dynamis_gauge", dynamis_gauge);
  ReadIfPresent(map, "dynamis_gauge_updated_at", dynamis_gauge_updated_at);
  if (const Json* ailments = MapOf(map, "status_ailments")) statusAilments.emplace(*ailments);
}

}  // namespace VL::Events
