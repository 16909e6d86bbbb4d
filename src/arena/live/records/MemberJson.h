#pragma once

#include <map>
#include <optional>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

namespace VL::Events {

/// The ailments on one member, by ailment id in the order the server sent them.
struct StatusAilmentsJson {
  struct AilmentsJson {
    AilmentsJson() = default;
    explicit AilmentsJson(const Json& map);

    int is_fired = 0;
    int effect_count = 0;
    int rate = 0;
  };

  StatusAilmentsJson() = default;
  explicit StatusAilmentsJson(const Json& map);

  OrderedMap<int, AilmentsJson> elements;
};

/// One member of a guild on the battle field.
struct MemberJson {
  MemberJson() = default;
  explicit MemberJson(const Json& map);

  /// Takes what a partial battle field says of this member; the rest stays.
  void Update(const Json& map);

  int user_id = 0;
  std::string user_name;
  int role = 0;  ///< EGvgRole
  int post_id = 0;
  int hp = 0;
  int max_hp = 0;
  int attack = 0;
  int defense = 0;
  int magic_attack = 0;
  int magic_defense = 0;
  float buff_attack = 0;
  float buff_defense = 0;
  float buff_magic_attack = 0;
  float buff_magic_defense = 0;
  int kill_num = 0;
  int leader_character_id = 0;
  int is_stun = 0;
  DateTime stun_begin_at;
  int is_dynamis_mode = 0;
  std::optional<StatusAilmentsJson> statusAilments;
  int is_entry = 0;
  int is_online = 0;
  int dynamis_gauge = 0;
  DateTime dynamis_gauge_updated_at;
  std::optional<DateTime> dynamis_clash_end_at;
};

}  // namespace VL::Events
