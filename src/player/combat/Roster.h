#pragma once

#include <memory>
#include <vector>

namespace VL {

class QuestCharacterParam;

/// A live combatant. Cards and popups may keep one, and then see it change.
using CombatantPtr = std::shared_ptr<QuestCharacterParam>;
/// Combatants in an order that matters. Each knows its own battle id.
using Roster = std::vector<CombatantPtr>;

}  // namespace VL
