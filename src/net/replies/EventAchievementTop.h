#pragma once

#include <vector>

#include "base/Json.h"

namespace VL::API {

/// The reply of "/achievement/index".
struct EventAchievementTop {
  struct Achievements {
    Achievements() = default;
    explicit Achievements(const Json& context);

    /// Makes this the entry of an achievement that was cleared earlier, which the reply does not list.
    void SetClearData(int achievementID);

    int id = 0;
    int status = 0;
    int progress_count = 0;
  };

  EventAchievementTop() = default;
  explicit EventAchievementTop(const Json& context);

  std::vector<Achievements> achievements;
};

}  // namespace VL::API
