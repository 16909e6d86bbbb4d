/*
 * Holds the draw rates of each gacha, by rarity and by single character. The digit in a member's
 * name is the rarity, and matches the reply's key.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace VL::API {

/// The reply of "/gacha/rate_table". Rates are percentages.
struct EventGachaRate {
  struct RarityRate {
    RarityRate() = default;
    explicit RarityRate(const Json& context);

    float rare3 = 0;
    float rare4 = 0;
    float rare5 = 0;
  };

  struct CharacterRate {
    CharacterRate() = default;
    explicit CharacterRate(const Json& context);

    int character_id = 0;
    std::string character_name;
    int pick_up = 0;
    float rate = 0;
  };

  struct Table {
    Table() = default;
    explicit Table(const Json& context);

    int gacha_id = 0;
    int total_character_cnt = 0;
    // Unset when the reply brings no map of rates, so check it before use.
    std::optional<RarityRate> rarity_rate;
    // The rows don't carry their rarity. Only the list that holds them tells it, so keep it in
    // mind when merging lists.
    std::vector<CharacterRate> character_rate3;
    std::vector<CharacterRate> character_rate4;
    std::vector<CharacterRate> character_rate5;
  };

  EventGachaRate() = default;
  explicit EventGachaRate(const Json& context);

  std::vector<Table> table;
};

}  // namespace VL::API
