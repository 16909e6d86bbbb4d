#pragma once

#include "arena/skill/GvgSkillSlot.h"

namespace VL {

/// A skill entry as the party editor or the battle server gives it, for the skill rows' scenes and tests.
inline GvgSkillSlot::Entry SampleSkill(int skillID, int skillLv, int useCount, int characterID, int useST) {
  GvgSkillSlot::Entry entry;
  entry.skillID = skillID;
  entry.skillLv = skillLv;
  entry.useCount = useCount;
  entry.characterID = characterID;
  entry.use_st = useST;
  return entry;
}

}  // namespace VL
