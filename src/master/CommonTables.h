#pragma once

#include <vector>

#include "master/DBNames.h"

namespace VL {

// A screen's own tables, and those that shared parts look up wherever they are shown: every kind of reward, and a
// character's statuses and skills. For the screens that the game can start on, where nothing else is open yet.
std::vector<DBNames> WithCommonTables(std::vector<DBNames> tables);

}  // namespace VL
