#include "ui/StringUtils.h"

#include "base/Log.h"

namespace VL::StringUtils {

std::string GetStatusName(ECharacterStatus status) {
  using enum ECharacterStatus;
  switch (status) {
    case HP: return "HP";
    case ST: return "ST";
    case STRENGTH: return "力";
    case TOUGHNESS: return "耐";
    case MAGIC: return "魔";
    case MIND: return "精";
    case AGILITY: return "速";
    case LUCK: return "運";
    case ATTACK: return "攻撃力";
    case DEFENCE: return "防御力";
    case MAGIC_ATTACK: return "攻魔力";
    case MAGIC_DEFENCE: return "防魔力";
    default: LogError("undifined status"); return "";
  }
}

}  // namespace VL::StringUtils
