#pragma once

#include <string>

namespace VL {

struct StructCharacterElement;
struct StructDynamis;
struct StructEnemyElement;
struct StructSkillGvg;
struct StructSkillQuest;

// `element` is an `EEffectElement`; any code but the four elements gives 0.
namespace ExStructCharacterElement {
float GetElementValue(const StructCharacterElement& st, int element);
}

namespace ExStructDynamis {
float GetElementValue(const StructDynamis& st, int element);
}

namespace ExStructEnemyElement {
float GetElementValue(const StructEnemyElement& st, int element);
}

namespace ExStructSkillQuest {
// The attack of a dynamis counts as a normal attack too.
bool IsNormalAttack(const StructSkillQuest& st);
}  // namespace ExStructSkillQuest

namespace ExStructSkillGvg {
std::string GetRoleName(const StructSkillGvg& st);
}

}  // namespace VL
