#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "player/records/Record.h"

namespace VL::API {

/// How far the player has explored one expedition map.
struct user_expedition {
  static constexpr std::string_view NAME = "user_expedition";

  struct Squares {
    Squares() = default;
    explicit Squares(const Json& context);

    int x = 0;  ///< Counted from 1, like `y`.
    int y = 0;
    int progress = 0;  ///< Percent.
  };

  user_expedition() = default;
  explicit user_expedition(const Json& context);
  RowKey Key() const { return {id}; }

  int id = 0;
  DateTime first_goal_date;
  int complete_rate = 0;
  int is_read = 0;
  std::vector<Squares> squares;
};

/// An expedition party: where it was last sent, and with whom.
struct user_expedition_party_member {
  struct Members {
    Members() = default;
    explicit Members(const Json& context);

    int slot_no = 0;
    int character_id = 0;
  };

  user_expedition_party_member() = default;
  user_expedition_party_member(int partyId, const Json& context);
  RowKey Key() const { return {party_id}; }

  int party_id = 0;
  int expedition_id = 0;
  int x = 0;
  int y = 0;
  std::optional<DateTime> end_at;
  int can_use_item = 0;
  int is_received = 0;  ///< 0 until the results of the last dispatch have been collected.
  std::vector<Members> members;
};

}  // namespace VL::API
