#pragma once

namespace VL::ExStructQuestCondition {

/// Whether the members of the selected party, or else all owned characters, meet every condition of a quest.
bool IsConditionRelease(int questID, bool isCurrentParty);

}  // namespace VL::ExStructQuestCondition
