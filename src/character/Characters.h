#pragma once

#include "player/records/CharacterRecords.h"
#include "player/records/Record.h"

namespace VL {

using CharacterPtr = std::shared_ptr<API::user_character>;
using Characters = API::Records<API::user_character>;

}  // namespace VL
