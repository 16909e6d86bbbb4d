/*
 * Reads a skill's outcome from nested JSON: the outer constructor builds a Result for each map in
 * its list, and each Result builds its Effects likewise. A missing list leaves the vector empty,
 * and elements that hold no map are skipped.
 */
#include "arena/live/records/SkillExeResultJson.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

SkillExeResultJson::Result::Effect::Effect(const Json& map)
    : effect_id(Read<int>(map, "effect_id")), effect_value(Read<int>(map, "effect_value")) {}

SkillExeResultJson::Result::Result(const Json& map) : user_id(Read<int>(map, "user_id")), role(Read<int>(map, "role")) {
  ForEachMap(map, "effects", [&](const Json& element) { effects.emplace_back(element); });
}

SkillExeResultJson::SkillExeResultJson(const Json& map)
    : skill_id(Read<int>(map, "skill_id")),
      character_id(Read<int>(map, "character_id")),
      effect_id(Read<int>(map, "effect_id")) {
  ForEachMap(map, "results", [&](const Json& element) { results.emplace_back(element); });
}

}  // namespace VL::Events
