/*
 * Builds the player's profile and wallet from a reply and sums the two currencies. The plain
 * fields must be read first, because the AP and EP recoveries after them depend on the update
 * times, current points and maxima. Each recovery comes from the reply, or else from the previous
 * status while the points are below their maximum, or stays empty.
 */
#include "player/records/user_status.h"

#include "player/records/FieldReader.h"

namespace VL::API {
namespace {

std::int64_t SumCoins(int type, std::int64_t free, std::int64_t paid) {
  switch (type) {
    case user_status::COIN_ALL: return free + paid;
    case user_status::COIN_PAID: return paid;
    case user_status::COIN_FREE: return free;
    default: return 0;
  }
}

/// Reads a recovery state and works out when it ends. Without its starting time it has no end.
template <class Recovery>
void ReadRecovery(const Json& state, DateTime start, std::optional<Recovery>& recovery,
                  std::optional<DateTime>& endAt) {
  recovery.emplace(state);
  // A start of 12:00:00 with a time_to_max of 600 ends at 12:10:00. MaxValue marks a missing
  // start.
  if (start != DateTime::MaxValue()) endAt = start.AddSeconds(recovery->time_to_max);
}

}  // namespace

user_status::LatestAP::LatestAP(const Json& context) { VL_READ_FIELDS(context, point, interval, time_to_max); }

user_status::LatestEP::LatestEP(const Json& context) {
  // The reply's key differs from the member's name, so this field is mapped by hand.
  VL_READ_FIELDS(context, max_point, interval, time_to_max)("point", point1);
}

user_status::user_status(const Json& context, const user_status* previous) {
  if (!context.is_object()) return;
  VL_READ_FIELDS(context, id, name, country_code, lv, exp, coin_1st_free, coin_1st_debug, coin_1st_paid, coin_2nd_free,
                 coin_2nd_debug, coin_2nd_paid, max_ap, ap, ap_updated_at, ap_fragment, max_ep, ep, ep_updated_at, bp,
                 favorite_character_id, title_id, max_weapon_possession_num, max_armor_possession_num,
                 max_expedition_party_num, age_type, last_billing_at, billing_monthly_price, tutorial_scene,
                 term_of_service, tutorial_end_date, login_bonus_last_date, created_at, updated_at,
                 daily_mission_openable_count, daily_mission_reset_last_date);

  if (!IsEmpty(context, "latest_ap")) {
    // The new `ap` decides: at 40 of 50 the old recovery and its end carry over, at 50 of 50 both
    // stay empty. EP follows the same rule below.
    ReadRecovery(context["latest_ap"], ap_updated_at, latest_ap, apEndAt);
  } else if (previous && ap < max_ap) {
    latest_ap = previous->latest_ap;
    apEndAt = previous->apEndAt;
  }
  if (!IsEmpty(context, "latest_ep")) {
    ReadRecovery(context["latest_ep"], ep_updated_at, latest_ep, epEndAt);
  } else if (previous && ep < max_ep) {
    latest_ep = previous->latest_ep;
    epEndAt = previous->epEndAt;
  }
}

// Debug coins count as free: 30 free, 5 debug and 100 paid give 135 for COIN_ALL, 35 for COIN_FREE
// and 100 for COIN_PAID. An unknown type gives 0.
std::int64_t user_status::GetGem(int type) const {
  return SumCoins(type, coin_1st_free + coin_1st_debug, coin_1st_paid);
}

std::int64_t user_status::GetGold(int type) const {
  return SumCoins(type, coin_2nd_free + coin_2nd_debug, coin_2nd_paid);
}

}  // namespace VL::API
