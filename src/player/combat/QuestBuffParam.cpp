/*
 * Builds buff entries, marking their header as a buff, and gives each type its Japanese display
 * name.
 */
#include "player/combat/QuestBuffParam.h"

#include "master/Enums.h"

namespace VL {

QuestBuffParam::QuestBuffParam(int uid, int type, int ele, int value, int turn)
    : HEADER{uid, Header::BUFF}, BUFF_TYPE(type), BUFF_ELEMENT(ele), BUFF_VALUE(value), BUFF_TURN(turn) {}

// The name depends on the type alone: element, strength and turns left play no part.
std::string QuestBuffParam::GetBuffName() const {
  switch (static_cast<ESkillType>(BUFF_TYPE)) {
    case ESkillType::ATTACK_BUFF: return "攻撃系ステ上昇";
    case ESkillType::ATTACK_DEBUFF: return "攻撃系ステ下降";
    case ESkillType::DEFENSE_BUFF: return "防御系ステ上昇";
    case ESkillType::DEFENSE_DEBUFF: return "防御系ステ下降";
    case ESkillType::SUPPORT_BUFF: return "補助系ステ上昇";
    case ESkillType::SUPPORT_DEBUFF: return "補助系ステ下降";
    // Any type outside the six above, an unknown number included, gets this name.
    default: return "無名";
  }
}

}  // namespace VL
