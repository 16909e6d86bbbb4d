#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL {

/// A banner of one of the two strips of the home screen.
struct HomeBanner {
  HomeBanner() = default;
  explicit HomeBanner(const Json& context);

  int id = 0;
  int priority = 0;
  std::string image;
  int active_condition = 0;
  std::string destination;     ///< The name of a screen.
  int destination_detail = 0;  ///< 0 opens `destination`, 1 the stone shop, any other that news item.
  std::optional<DateTime> begin_at;
  std::optional<DateTime> end_at;
  std::optional<DateTime> created_at;
};

using banner_pickup = HomeBanner;
using banner_extra = HomeBanner;

}  // namespace VL
