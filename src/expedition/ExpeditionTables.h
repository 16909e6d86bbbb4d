#pragma once

#include <vector>

#include "character/CharacterTables.h"

namespace VL {

/// What the top and map screens, the organiser and the party cards read. Both screens load all of it, so that either
/// may be entered first.
inline const std::vector<DBNames> EXPEDITION_TABLES = WithCharacterTables({
    DBNames::m_expedition,
    DBNames::m_expedition_square_pattern,
    DBNames::m_expedition_square,
    DBNames::m_expedition_square_info,
    DBNames::m_expedition_start_point,
    DBNames::m_expedition_return_reward,
    DBNames::m_quest_part,
});

}  // namespace VL
