#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "master/Enums.h"

/// The colours that the game's code gives to texts and pictures. Those of the skin are in the theme.
namespace VL::ColorUtils {

/// From 0xRRGGBB; the top byte is ignored.
constexpr Color ToRGB(std::uint32_t val) { return Color::Hex(static_cast<int>(val & 0xffffff)); }
/// From 0xRRGGBBAA.
constexpr Color ToRGBA(std::uint32_t val) { return ToRGB(val >> 8).WithAlpha(static_cast<float>(val & 0xff) / 255); }

// Buttons and texts.
inline constexpr Color SkillButtonSelectColor = ToRGB(0x086db5);
inline constexpr Color SkillButtonDisableColor = ToRGB(0x1e1e1e);
inline constexpr Color DynamisButtonShadowColor = ToRGB(0x1bccff);
inline constexpr Color SelectYellowColor = ToRGB(0xfbc72a);
inline constexpr Color SelectColor = ToRGB(0x4e4343);
inline constexpr Color NonSelectColor = Color::WHITE;
inline constexpr Color TextDarkGreen = ToRGB(0x195d63);
inline constexpr Color DarkBlueColor = ToRGB(0x033785);
inline constexpr Color DarkOrangeColor = ToRGB(0xd15d23);
inline constexpr Color TextDarkBrownColor = ToRGB(0x4e4343);
inline constexpr Color TextDarkBrownLightColor = ToRGB(0x6e4b01);
inline constexpr Color TextBlueLightColor = ToRGB(0x1da2f3);
inline constexpr Color TextPlusColor = ToRGB(0x3a80b0);
inline constexpr Color TextMinusColor = ToRGB(0xff8547);
inline constexpr Color TextZeroColor = ToRGB(0xacacac);
inline constexpr Color TextDynamisBlueColor = ToRGB(0x347297);
inline constexpr Color BoostIconOcherColor = ToRGB(0x876621);
inline constexpr Color GlowOcherColor = ToRGB(0x6a5732);
inline constexpr Color ItemEffectColor = ToRGB(0xd9ba76);

// The ability panel.
inline constexpr Color AbilityPanelGray = ToRGB(0xc0c5c2);
inline constexpr Color AbilityPanelIvory = ToRGB(0xfffeef);
inline constexpr Color AbilityPanelIvoryText = ToRGB(0xa4c2c5);
inline constexpr Color AbilityPanelNavy = ToRGB(0x0d4364);
inline constexpr Color AbilityPanelSelect = ToRGB(0x2080c0);
inline constexpr Color AbilityPanelBrown = ToRGB(0x5b5151);
inline constexpr Color AbilityPanelBlue = ToRGB(0x2189ac);

// Sides, and what a skill does.
inline constexpr Color MyGuildColor = ToRGB(0x126b75);
inline constexpr Color RivalGuildColor = ToRGB(0xbe3d3d);
inline constexpr Color OwnSkillColor = ToRGB(0x268367);
inline constexpr Color RivalSkillColor = ToRGB(0xbe3d3d);
inline constexpr Color NextOrangeColor = ToRGB(0xff8547);
inline constexpr Color BuffColor = ToRGB(0x017aa2);
inline constexpr Color DebuffColor = ToRGB(0xea3119);
inline constexpr Color NormalColor = ToRGB(0x4e4343);
inline constexpr Color HealColor = ToRGB(0x40a89b);
inline constexpr Color SpecialColor = ToRGB(0xdc9229);

// Rarities.
inline constexpr Color ItemRarityColor_1 = ToRGB(0x555352);
inline constexpr Color ItemRarityColor_2 = ToRGB(0x977766);
inline constexpr Color ItemRarityColor_3 = ToRGB(0x4b9096);
inline constexpr Color ItemRarityColor_4 = ToRGB(0x878684);
inline constexpr Color ItemRarityColor_5 = ToRGB(0xbd8d26);

// News categories.
inline constexpr Color InfoColor_Gacha = ToRGB(0xbd8d26);
inline constexpr Color InfoColor_Event = ToRGB(0xbd8d26);
inline constexpr Color InfoColor_Canpaign = ToRGB(0xbd8d26);
inline constexpr Color InfoColor_Update = ToRGB(0xc04646);
inline constexpr Color InfoColor_Trouble = ToRGB(0x4e4343);
inline constexpr Color InfoColor_Important = ToRGB(0xc04646);
inline constexpr Color InfoColor_Info = ToRGB(0x347297);
inline constexpr Color InfoColor_Other = ToRGB(0x347297);

// Elements.
inline constexpr Color ElementSlashColor = Color::GRAY;
inline constexpr Color ElementStrikeColor = Color::GRAY;
inline constexpr Color ElementShootColor = Color::GRAY;
inline constexpr Color ElementFireColor = ToRGB(0xd0421e);
inline constexpr Color ElementThunderColor = ToRGB(0xbd8d26);
inline constexpr Color ElementWaterColor = ToRGB(0x3a80b0);
inline constexpr Color ElementEarthColor = ToRGB(0x6a3906);
inline constexpr Color ElementWindColor = ToRGB(0x7ca141);
inline constexpr Color ElementIceColor = ToRGB(0x033785);
inline constexpr Color ElementLightColor = ToRGB(0xada365);
inline constexpr Color ElementDarknessColor = ToRGB(0x552e64);
inline constexpr Color ElementDraakColor = ToRGB(0x2a1b1c);

// The tap effect.
inline constexpr Color TouchBlue_1 = ToRGB(0x2db6ff);
inline constexpr Color TouchBlue_2 = ToRGBA(0x2db6ff28);
inline constexpr Color TouchBlue_3 = ToRGBA(0x0516ff1e);
inline constexpr Color TouchBlue_4 = ToRGBA(0x0516ff00);
inline constexpr Color TouchBlue_w_1 = ToRGB(0xb6d9ff);
inline constexpr Color TouchBlue_w_2 = ToRGBA(0xb6d9ffaa);
inline constexpr Color TouchBlue_w_3 = ToRGBA(0x1e78ffaa);
inline constexpr Color TouchBlue_w_4 = ToRGBA(0x1e78ff00);

// For <color=#...> tags.
inline constexpr char NextOrangeColorString[] = "ff8547";
inline constexpr char BuffColorString[] = "017aa2";
inline constexpr char DebuffColorString[] = "ea3119";
inline constexpr char NormalColorString[] = "4e4343";

/// White, with a warning, for what is no weapon or magic element.
Color GetElementColor(EEffectElement element);
Color GetElementColor(ECharacterStatus element);
/// By the number's sign.
Color GetNumberColor(std::int64_t num);
/// Of a rune; black unless `rarity` is 1 to 5.
Color GetSighRarityColor(int rarity);
/// By a quest skill's icon number.
Color SkillTypeColor(int skillType);

/// The six hex digits of a colour tag's name. Anything else is logged and comes back as it is, digits included.
std::string GetColorCode(std::string_view colorCode);
/// A size tag's name or number; anything else is logged and gives 20.
int GetFontSize(std::string_view fontSize);

}  // namespace VL::ColorUtils
