/*
 * Turns game values into short texts for the screen: a status into its label, and a time span into
 * days, hours or minutes.
 */
#include "ui/StringUtils.h"

#include <fmt/format.h>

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

std::string TimeLeftText(TimeSpan left, std::string_view lead) {
  // The casts drop the fraction, so 47 hours give 1 day and 90 minutes give 1 hour.
  if (left.TotalDays() >= 1) return fmt::format("{}{}日", lead, static_cast<int>(left.TotalDays()));
  if (left.TotalHours() >= 1) return fmt::format("{}{}時間", lead, static_cast<int>(left.TotalHours()));
  // A span that is already negative shows as 0 minutes.
  return fmt::format("{}{}分", lead, std::max(static_cast<int>(left.TotalMinutes()), 0));
}

}  // namespace VL::StringUtils
