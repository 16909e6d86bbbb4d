#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "net/replies/Reward.h"

namespace VL::API {

/// The reply of "/gacha/index".
struct EventGachaTop {
  using GachaBonuses = GachaBonus;

  /// A pick-up character.
  struct Features {
    Features() = default;
    explicit Features(const Json& context);

    int sort = 0;
    int character_id = 0;
    std::string image_path;
  };

  struct Gachas {
    Gachas() = default;
    explicit Gachas(const Json& context);

    int id = 0;
    int gacha_category = 0;
    int gacha_type = 0;  ///< What pays: 1 any stones, 2 purchased stones, 3 tickets.
    std::string name;
    std::string description;
    int draw_num = 0;
    int resource_id = 0;  ///< The ticket.
    int price = 0;
    int execution_count = 0;
    int rest_execution_count = 0;
    int discount_type = 0;  ///< 0 for none.
    DateTime discount_begin_at;
    DateTime discount_end_at;
    std::vector<GachaBonuses> gacha_bonuses;
  };

  struct Tabs {
    Tabs() = default;
    explicit Tabs(const Json& context);

    std::vector<const Gachas*> GetTicketGacha() const;
    /// The first draw of that size that stones pay for, or null.
    const Gachas* GetOneGacha() const;
    const Gachas* GetTenGacha() const;

    int tab_id = 0;
    int sort = 0;
    std::string main_image_path;
    std::string image_path;
    std::vector<Features> features;
    std::vector<Gachas> gachas;
  };

  EventGachaTop() = default;
  explicit EventGachaTop(const Json& context);

  std::vector<Tabs> tabs;
  std::optional<std::vector<int>> character_ids;  ///< A drawn result that still waits for the player's decision.
};

}  // namespace VL::API
