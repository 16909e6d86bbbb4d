#pragma once

#include <vector>

#include "base/Json.h"
#include "net/replies/Reward.h"

namespace VL::API {

/// The reply of "/gacha/execute".
struct EventGachaResult {
  using GachaBonuses = GachaBonus;

  /// A drawn character.
  struct GachaResult {
    GachaResult() = default;
    explicit GachaResult(const Json& context);

    int resource_id = 0;
    int app = 0;
    int is_new = 0;
  };

  EventGachaResult() = default;
  explicit EventGachaResult(const Json& context);

  /// Replaces the drawn characters by those of a result that was left undecided.
  void SetCharacters(const std::vector<int>& characterIds);

  int gacha_type = 0;             ///< Set by the result screen: 1 a final draw, 2 one that may be redrawn.
  int rest_execution_count = -1;  ///< Redraws left. Negative when the gacha offers none.
  std::vector<GachaResult> gacha_result;
  std::vector<GachaBonuses> gacha_bonuses;
};

}  // namespace VL::API
