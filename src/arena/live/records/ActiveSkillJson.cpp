#include "arena/live/records/ActiveSkillJson.h"

#include "base/DictionaryExtension.h"

namespace VL::Events {

ActiveSkillJson::ActiveSkillJson(const Json& map)
    : skillID(SafeLoad<int>(map, "skill_id")),
      skillLv(SafeLoad<int>(map, "skill_level")),
      useCount(SafeLoad<int>(map, "use_count")),
      characterID(SafeLoad<int>(map, "character_id")),
      use_st(SafeLoad<int>(map, "use_st")) {}

}  // namespace VL::Events
