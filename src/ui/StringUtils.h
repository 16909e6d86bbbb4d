#pragma once

#include <string>
#include <string_view>

#include "base/TimeSpan.h"
#include "master/Enums.h"

namespace VL::StringUtils {

/// What the player sees a status called. Empty, with an error in the log, for one that has no name.
std::string GetStatusName(ECharacterStatus status);

/// A time left in its largest whole unit, after `lead`: "残り2日", "残り3時間", "残り30分"; "残り0分" once it is over.
std::string TimeLeftText(TimeSpan left, std::string_view lead = "残り");

}  // namespace VL::StringUtils
