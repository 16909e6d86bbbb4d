#pragma once

#include "base/Json.h"

namespace VL::API {

/// An amount of one thing that the player is given.
struct Reward {
  Reward() = default;
  explicit Reward(const Json& context);

  int resource_type = 0;  ///< An `EItemCategory`.
  int resource_id = 0;
  int amount = 0;
};

/// An extra reward of a draw.
struct GachaBonus : Reward {
  GachaBonus() = default;
  explicit GachaBonus(const Json& context);

  int no = 0;
};

}  // namespace VL::API
