#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::Sandbox {

/// "90s", "5m", "-2h", "+3d". Throws std::invalid_argument.
TimeSpan ParseSpan(std::string_view text);

/// Turns every text such as "@now", "@now+3d" or "@now-2h" inside a value into a date, so that sample data never ages.
void ResolveDates(Json& value, DateTime now);

}  // namespace VL::Sandbox
