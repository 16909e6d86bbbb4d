/*
 * Builds a skill record from a JSON map, reading each field on its own so that one unreadable
 * value becomes 0 and spares the others.
 */
#include "arena/live/records/ActiveSkillJson.h"

#include "arena/live/records/RecordReading.h"
#include "base/DictionaryExtension.h"

namespace VL::Events {

ActiveSkillJson::ActiveSkillJson(const Json& map)
    : skillID(Read<int>(map, "skill_id")),
      skillLv(Read<int>(map, "skill_level")),
      useCount(Read<int>(map, "use_count")),
      characterID(Read<int>(map, "character_id")),
      use_st(Read<int>(map, "use_st")) {}

}  // namespace VL::Events
