#pragma once

#include <array>
#include <optional>
#include <string>

#include "master/Enums.h"

namespace VL {

struct StructAbilityPanelEffect;
struct StructCharacter;

/// What the ability board and its popups call the things that cells raise.
namespace AbilityNames {

/// The statuses, in the order of the popups' rows "status1" to "status8".
inline constexpr std::array STATUSES{ECharacterStatus::HP,        ECharacterStatus::ST,    ECharacterStatus::STRENGTH,
                                     ECharacterStatus::TOUGHNESS, ECharacterStatus::MAGIC, ECharacterStatus::MIND,
                                     ECharacterStatus::AGILITY,   ECharacterStatus::LUCK};
/// The skills, in the order of their rows "skill1" to "skill3".
inline constexpr std::array SKILLS{ECharacterStatus::SKILL_TYPE1, ECharacterStatus::SKILL_TYPE2,
                                   ECharacterStatus::PASSIVE_SKILL};

struct SkillNameInfo {
  std::string skillType;
  std::string iconPath;
};

/// In the order of `SKILLS`. A second skill has a name only if it is of the first one's kind.
std::array<std::optional<SkillNameInfo>, SKILLS.size()> GetAbilityName(const StructCharacter& character);

std::string CellName(const StructAbilityPanelEffect& effect, const StructCharacter& character);
/// With the character's own skills named in it.
std::string CellDescription(const StructAbilityPanelEffect& effect, const StructCharacter& character);

}  // namespace AbilityNames
}  // namespace VL
