/*
 * Holds the home screen reply as an extension of the arena schedule, so one object built from a
 * single JSON map carries both. The badge and bonus records have constructors of their own for the
 * JSON nested in that map.
 */
#pragma once

#include <vector>

#include "base/Json.h"
#include "net/replies/ArenaSchedule.h"
#include "net/replies/HomeBanner.h"

namespace VL::API {

/// The reply of "/home/index".
struct EventHomeIndex : ArenaSchedule {
  /// The unread marks.
  struct Badges {
    Badges() = default;
    explicit Badges(const Json& context);

    bool information = false;
    bool present_box = false;
    bool bbs = false;
  };

  struct LoginBonuse {
    LoginBonuse() = default;
    explicit LoginBonuse(const Json& context);

    int login_bonus_id = 0;
    int days_index = 0;
  };

  EventHomeIndex() = default;
  explicit EventHomeIndex(const Json& context);

  bool is_matching = false;
  // The type is qualified because the field of the same name hides it inside this struct.
  std::vector<VL::banner_pickup> banner_pickup;
  std::vector<banner_extra> m_banner_extra;
  Badges badges;
  std::vector<LoginBonuse> login_bonuses;
  bool is_first = false;
  bool is_first_gvg = false;
};

}  // namespace VL::API
