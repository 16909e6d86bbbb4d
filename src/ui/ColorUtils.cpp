/*
 * Picks colours and font sizes from fixed tables by element, sign, rarity, skill type or tag name.
 * Input that a table does not cover gets a fallback, and unknown elements, colour names and font
 * sizes are logged as well. Both element enumerations share one template, which works with the
 * distance from the first element of a group instead of absolute numbers.
 */
#include "ui/ColorUtils.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/Log.h"
#include "base/Strings.h"

namespace VL::ColorUtils {
namespace {

// The order here and in MAGIC_COLORS must follow the enumerations, because the position is the
// element's distance from SLASH or FIRE.
constexpr std::array WEAPON_COLORS{ElementSlashColor, ElementStrikeColor, ElementShootColor};
constexpr std::array MAGIC_COLORS{ElementFireColor,  ElementThunderColor,  ElementWaterColor,
                                  ElementEarthColor, ElementWindColor,     ElementIceColor,
                                  ElementLightColor, ElementDarknessColor, ElementDraakColor};
constexpr std::array RARITY_COLORS{ItemRarityColor_1, ItemRarityColor_2, ItemRarityColor_3, ItemRarityColor_4,
                                   ItemRarityColor_5};

constexpr std::pair<std::string_view, std::string_view> COLOR_CODES[] = {
    {"red", "ff0000"},        {"yellow_orange", "eaab00"}, {"vivid_yellow", "ffff38"},  {"sepia", "622d18"},
    {"sepia_orig", "99745e"}, {"white", "ffffff"},         {"yellow_green", "adff2f"},  {"lime_green", "32cd32"},
    {"black", "000000"},      {"orange_red", "e24000"},    {"emphasis_blue", "347297"},
};
constexpr std::pair<std::string_view, int> FONT_SIZES[] = {{"BIG1", 35}, {"MIDDLE1", 20}, {"SMALL1", 10}};
constexpr int FALLBACK_FONT_SIZE = 20;

/// Both enumerations count the weapon elements up from SLASH and the magic ones up from FIRE.
template <class Element>
Color ColorOfElement(Element element) {
  // The subtraction is unsigned, so an element before `first` wraps round to a huge number and
  // fails the size check. One comparison thus covers both ends: SLASH + 2 gives 2 and is in range,
  // SLASH - 1 is not.
  const auto from = [&](Element first) { return static_cast<size_t>(element) - static_cast<size_t>(first); };
  if (from(Element::SLASH) < WEAPON_COLORS.size()) return WEAPON_COLORS[from(Element::SLASH)];
  if (from(Element::FIRE) < MAGIC_COLORS.size()) return MAGIC_COLORS[from(Element::FIRE)];
  LogWarning(fmt::format("not setting element : {}", static_cast<int>(element)));
  return Color::WHITE;
}

}  // namespace

Color GetElementColor(EEffectElement element) { return ColorOfElement(element); }

Color GetElementColor(ECharacterStatus element) { return ColorOfElement(element); }

Color GetNumberColor(std::int64_t num) {
  if (num == 0) return TextDarkBrownColor;
  return num > 0 ? TextPlusColor : TextMinusColor;
}

Color GetSighRarityColor(int rarity) {
  // Rarity 5 reads index 4, while 0 and 6 fall outside and give black.
  return rarity >= 1 && rarity <= std::ssize(RARITY_COLORS) ? RARITY_COLORS[rarity - 1] : Color::BLACK;
}

Color SkillTypeColor(int skillType) {
  switch (skillType) {
    case 4:
    case 5: return HealColor;
    case 6: return BuffColor;
    case 7: return DebuffColor;
    case 8:
    case 9: return SpecialColor;
    default: return TextDarkBrownColor;
  }
}

std::string GetColorCode(std::string_view colorCode) {
  for (const auto& [name, code] : COLOR_CODES) {
    // The match is exact, so "red" gives "ff0000" but "Red" is logged and returned unchanged.
    if (name == colorCode) return std::string(code);
  }
  LogError(fmt::format("undefined color{}", colorCode));
  return std::string(colorCode);
}

int GetFontSize(std::string_view fontSize) {
  for (const auto& [name, size] : FONT_SIZES) {
    if (name == fontSize) return size;
  }
  // Names are tried before numbers: "BIG1" gives 35 and "28" gives 28. A parsed number is returned
  // without a range check.
  if (const auto size = Strings::TryParseInt(fontSize)) return *size;
  LogError(fmt::format("undefined fontsize{}", fontSize));
  return FALLBACK_FONT_SIZE;
}

}  // namespace VL::ColorUtils
