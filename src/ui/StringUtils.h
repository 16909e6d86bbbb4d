#pragma once

#include <string>

#include "master/Enums.h"

namespace VL::StringUtils {

/// What the player sees a status called. Empty, with an error in the log, for one that has no name.
std::string GetStatusName(ECharacterStatus status);

}  // namespace VL::StringUtils
