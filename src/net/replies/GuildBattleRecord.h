#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// A finished arena match.
struct GuildBattleRecord {
  struct Guild {
    Guild() = default;
    explicit Guild(const Json& context);

    int id = 0;
    std::string name;
    int title_id = 0;
    int lv = 0;
    int rank = 0;
    int leader_character_id = 0;
  };

  /// One round.
  struct Detail {
    Detail() = default;
    explicit Detail(const Json& context);

    int period = 0;  ///< In seconds, or -1 when unknown.
    int result = 0;
    int guardian_id_a = 0;
    int guardian_id_b = 0;
  };

  GuildBattleRecord() = default;
  explicit GuildBattleRecord(const Json& context);

  Guild guild;  ///< The player's side.
  Guild rival_guild;
  int match_id = 0;
  int result = 0;  ///< 0 for a draw, else the id of the winning guild.
  DateTime date;
  std::vector<Detail> details;
};

}  // namespace VL::API
