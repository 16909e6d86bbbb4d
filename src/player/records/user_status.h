#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// The player's profile and wallet.
struct user_status {
  static constexpr std::string_view NAME = "user_status";

  /// The parts of a currency that `GetGem` and `GetGold` can sum.
  static constexpr int COIN_ALL = 0;
  static constexpr int COIN_PAID = 1;
  static constexpr int COIN_FREE = 2;

  struct LatestAP {
    LatestAP() = default;
    explicit LatestAP(const Json& context);

    int point = 0;
    int interval = 0;     ///< Seconds to recover one point.
    int time_to_max = 0;  ///< Seconds from `ap_updated_at` until full.
  };

  struct LatestEP {
    LatestEP() = default;
    explicit LatestEP(const Json& context);

    int Getpoint() const { return point1; }
    void Setpoint(int point) { point1 = point; }

    int point1 = 0;
    int max_point = 0;
    int interval = 0;
    int time_to_max = 0;
  };

  user_status() = default;
  /// `previous` is the status being replaced: it lends a recovery that still runs to a reply that omits it.
  explicit user_status(const Json& context, const user_status* previous = nullptr);

  std::int64_t GetGem(int type = COIN_ALL) const;
  std::int64_t GetGold(int type = COIN_ALL) const;

  int id = 0;
  std::string name;
  std::string country_code;
  int lv = 0;
  int exp = 0;
  std::int64_t coin_1st_free = 0;  ///< The first coin is the stones, the second the gold.
  std::int64_t coin_1st_debug = 0;
  std::int64_t coin_1st_paid = 0;
  std::int64_t coin_2nd_free = 0;
  std::int64_t coin_2nd_debug = 0;
  std::int64_t coin_2nd_paid = 0;
  int max_ap = 0;
  int ap = 0;  ///< As of `ap_updated_at`.
  DateTime ap_updated_at;
  int ap_fragment = 0;
  int max_ep = 0;
  int ep = 0;  ///< As of `ep_updated_at`.
  DateTime ep_updated_at;
  int bp = 0;
  int favorite_character_id = 0;
  int title_id = 0;
  int max_weapon_possession_num = 0;
  int max_armor_possession_num = 0;
  int max_expedition_party_num = 0;
  int age_type = 0;  ///< 0 not declared, 1 under 16, 2 from 16 to 19, 3 adult.
  std::optional<DateTime> last_billing_at;
  int billing_monthly_price = 0;
  int tutorial_scene = 0;
  int term_of_service = 0;
  DateTime tutorial_end_date;
  DateTime login_bonus_last_date;
  DateTime created_at;
  DateTime updated_at;
  int daily_mission_openable_count = 0;
  DateTime daily_mission_reset_last_date;
  std::optional<LatestAP> latest_ap;
  std::optional<DateTime> apEndAt;  ///< When AP will be full.
  std::optional<LatestEP> latest_ep;
  std::optional<DateTime> epEndAt;  ///< When EP will be full.
};

}  // namespace VL::API
