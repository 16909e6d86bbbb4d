/*
 * Builds the asset paths of pictures from ids, types and ranks. Most functions put a number into a
 * fixed pattern; where the files are named by words, NameOf or a table translates the value first.
 * Nothing here checks that the asset exists: that shows when AssetManager loads the path. Values
 * outside a table end in a fallback name, a bare folder or an empty path, depending on the
 * function.
 */
#include "assets/AssetPaths.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

#include "base/Log.h"
#include "base/Strings.h"
#include "master/Enums.h"

namespace VL {
namespace {

// Looks a value up in a short list of pairs and gives the first match, or `otherwise`, which is
// empty unless given. The result is a view, so the names must outlive the call; string literals
// do.
template <class Key>
std::string_view NameOf(Key key, std::initializer_list<std::pair<Key, std::string_view>> names,
                        std::string_view otherwise = {}) {
  for (const auto& [each, name] : names) {
    if (each == key) return name;
  }
  return otherwise;
}

// Squares 21 to 27 stand for species 1 to 7; GetExpeditionIcon and GetExpeditionSpecies both
// depend on this range.
bool IsSpeciesSquare(int effectID) { return effectID >= 21 && effectID <= 27; }

}  // namespace

std::string AssetPaths::GetCharacterStand(int illustID, int imageVer) {
  // The version has at least two digits and follows the id directly: 1001 with version 1 gives
  // "Textures/illust/1001/100101".
  return fmt::format("Textures/illust/{0}/{0}{1:02}", illustID, imageVer);
}

std::string AssetPaths::GetCharacterIconFace(int illustID, int imageVer) {
  return fmt::format("Textures/illust/{0}/icon/{0}{1:02}_f", illustID, imageVer);
}

std::string AssetPaths::GetCharacterIconBreast(int illustID, int imageVer) {
  return fmt::format("Textures/illust/{0}/icon/{0}{1:02}_b", illustID, imageVer);
}

std::string AssetPaths::GetCharacterFace(int illustID, int imageVer, int faceID) {
  // Unlike the version, the face number is not padded: face 3 ends in "_3".
  return fmt::format("Textures/illust/{0}/face/{0}{1:02}_{2}", illustID, imageVer, faceID);
}

std::string AssetPaths::GetCharacterBG(int type) { return fmt::format("{}character_bg_pattern_{}", PATH_UI_CL, type); }

std::string AssetPaths::GetCharacterHeader(int type) {
  return fmt::format("{}bg/character_header_{}", PATH_COMMON, type);
}

std::string AssetPaths::GetCharacterTypeIcon(int dynamis) {
  return fmt::format("{}icon_{}_gacha", PATH_UI_GACHA, dynamis != 0 ? "dynamis" : "regular");
}

std::string AssetPaths::GetSpeciesClearly(int species) {
  return fmt::format("{}species/species_{}", PATH_COMMON, species);
}

std::string AssetPaths::GetSpeciesBlur(int species) {
  // The padding tells this file from the clear one: species 3 is "species_03" here and "species_3"
  // there.
  return fmt::format("{}species/species_{:02}", PATH_COMMON, species);
}

// The id names both folder and file: 5 gives "Textures/guardian/5/5".
std::string AssetPaths::GetGuardian(int id) { return fmt::format("{0}{1}/{1}", PATH_GUARDIAN, id); }

std::string AssetPaths::GetGuardianIcon(int id) { return GetGuardian(id) + "_icon"; }

std::string AssetPaths::GetButtonBlackOrWhite(bool is_black) {
  return fmt::format("{}button/btn_{}", PATH_COMMON, is_black ? "black" : "white");
}

std::string AssetPaths::GetButtonMainOrSub(bool is_main) {
  return fmt::format("{}button/{}_btn", PATH_COMMON, is_main ? "main" : "sub");
}

std::string AssetPaths::GetStamp(std::string_view message) {
  // Strips the marks around the number, so "((s:12))" becomes "12" and then stamp 12. Text that
  // leaves no number gives stamp 0.
  return GetStamp(Strings::TryParseInt(Strings::Replace(Strings::Replace(message, "((s:", ""), "))", "")).value_or(0));
}

std::string AssetPaths::GetStamp(int id) { return fmt::format("{}{}", PATH_STAMP, id); }

std::string AssetPaths::GetSkillCategory(int icon_id) {
  // The order is the numbering: icon 1 is "attack" and icon 9 the last. A new name belongs at the
  // end, or the ids after it shift.
  constexpr std::string_view CATEGORIES[] = {"attack", "rapid_attack", "range_attack",
                                             "heal",   "resurrection", "buff",
                                             "debuff", "bless",        "general_sp_buff_debuff"};
  // Guards the index below; an unknown id gives just the folder.
  if (icon_id < 1 || icon_id > std::ssize(CATEGORIES)) return fmt::format("{}skill/", PATH_COMMON);
  return fmt::format("{}skill/skill_category_{}", PATH_COMMON, CATEGORIES[icon_id - 1]);
}

std::string AssetPaths::GetSkillType(int type) { return fmt::format("{}skill/skill_icon_{}", PATH_COMMON, type); }

std::string AssetPaths::GetSkillPassive() { return fmt::format("{}skill/skill_icon_passive", PATH_COMMON); }

std::string AssetPaths::GetAliment(int ailmentType) {
  return fmt::format("{}aliment/aliment_{}", PATH_COMMON, ailmentType);
}

std::string AssetPaths::GetStatusIconPath(ECharacterStatus status) {
  using enum ECharacterStatus;
  // The file names differ from the enum's in places, such as "strength" for ATTACK. A status that
  // is not listed gives "icon_" with nothing after it.
  const auto name = NameOf(status, {{HP, "hp"},
                                    {ST, "st"},
                                    {AGILITY, "agility"},
                                    {LUCK, "luck"},
                                    {ATTACK, "strength"},
                                    {DEFENCE, "defense"},
                                    {MAGIC_ATTACK, "magic_strength"},
                                    {MAGIC_DEFENCE, "magic_defense"}});
  return fmt::format("{}status/icon_{}", PATH_COMMON, name);
}

std::string AssetPaths::GetElement(int element, int type) {
  using enum ESkillType;
  const auto kind = static_cast<EEffectElement>(element);
  // Just these two kinds have a picture for each form; for the others the skill type has no
  // effect.
  const bool hasForms = kind == EEffectElement::PHYSICAL_STATUS || kind == EEffectElement::MAGIC_STATUS;
  // A buff and its debuff share a form: "_1" for attack, "_2" for defence. Other skill types leave
  // the suffix empty.
  const auto form = NameOf(static_cast<ESkillType>(type),
                           {{ATTACK_BUFF, "_1"}, {ATTACK_DEBUFF, "_1"}, {DEFENSE_BUFF, "_2"}, {DEFENSE_DEBUFF, "_2"}});
  return fmt::format("{}element/element_icon_{}{}", PATH_COMMON, element, hasForms ? form : "");
}

std::string AssetPaths::GetElement(ECharacterStatus statusElement) {
  using enum ECharacterStatus;
  // Carries the distance from the first status of a group over to the element numbers: the second
  // status after SLASH becomes the second element after SLASH. This holds only while both enums
  // list the group in the same order without gaps.
  const auto counted = [statusElement](ECharacterStatus first, EEffectElement firstElement) {
    return static_cast<int>(statusElement) - static_cast<int>(first) + static_cast<int>(firstElement);
  };
  if (statusElement >= SLASH && statusElement <= SHOOT) return GetElement(counted(SLASH, EEffectElement::SLASH), 0);
  if (statusElement >= FIRE && statusElement <= blank5) return GetElement(counted(FIRE, EEffectElement::FIRE), 0);
  // A status outside both groups passes its own number on as the element.
  return GetElement(static_cast<int>(statusElement), 0);
}

std::string AssetPaths::GetRarityBG(int rarity) {
  return fmt::format("{}rarity/bg_pattern_rare{}", PATH_COMMON, rarity);
}

std::string AssetPaths::GetRarityRibbon1(int rarity) { return GetRarityRibbon2(rarity) + "_icon"; }

std::string AssetPaths::GetRarityRibbon2(int rarity) { return fmt::format("{}rarity/rare_{}", PATH_COMMON, rarity); }

std::string AssetPaths::GetRarityItem(int rarity) { return fmt::format("{}rarity/item_rare_{}", PATH_COMMON, rarity); }

std::string AssetPaths::GetRarityItemBG(int rarity, bool isSmall) {
  // Without a rarity there is one plain background, and `isSmall` makes no difference.
  if (rarity <= 0) return fmt::format("{}bg/item_icon_bg", PATH_COMMON);
  return fmt::format("{}bg/{}item_icon_bg_{}", PATH_COMMON, isSmall ? "small_" : "", rarity);
}

std::string AssetPaths::GetEquipmentIcon(EWeaponType eWeaponType) {
  return fmt::format("{}equipment/weapon_{}", PATH_COMMON, static_cast<int>(eWeaponType));
}

std::string AssetPaths::GetEquipmentIcon(EItemCategory eItemCategory) {
  using enum EItemCategory;
  // Categories other than these three, weapons included, share the "item" picture; weapons have
  // their own overload.
  const auto name = NameOf(
      eItemCategory, {{MATERIAL, "material"}, {EQUIPMENT_ARMOR, "armor"}, {EQUIPMENT_ACCESSORY, "accessory"}}, "item");
  return fmt::format("{}equipment/{}", PATH_COMMON, name);
}

std::string AssetPaths::GetItemPath(int illustID) {
  // Id 0 stands for an item without a picture of its own.
  return PATH_ITEM + (illustID == 0 ? "item_dummy" : std::to_string(illustID));
}

std::string AssetPaths::GetGuildRankIconPath(EGuildRank rank) {
  using enum EGuildRank;
  // BEGINNER and values outside the enum both end in "beginner".
  const auto name =
      NameOf(rank, {{D_RANK, "d"}, {C_RANK, "c"}, {B_RANK, "b"}, {A_RANK, "a"}, {S_RANK, "s"}}, "beginner");
  return fmt::format("{}rank/rank_{}", PATH_UI_GUILD, name);
}

std::string AssetPaths::GetTypeRibbonPath(EGuildRank rank) {
  // The test relies on BEGINNER being the lowest rank and S_RANK the highest. Outside them the
  // result is just the folder.
  if (rank < EGuildRank::BEGINNER || rank > EGuildRank::S_RANK) return PATH_UI_GVG_PRE;
  return fmt::format("{}{}_ribbon", PATH_UI_GVG_PRE, rank == EGuildRank::BEGINNER ? "beginner" : "standard");
}

std::string AssetPaths::GetExpeditionIcon(int effectID) {
  // Only logs; square 2 then finds no name below and gets the empty path.
  if (effectID == 2) LogError("not release");
  // The seven species squares share one background, and GetExpeditionSpecies supplies the picture
  // that differs.
  const auto name = IsSpeciesSquare(effectID) ? "bg" : NameOf(effectID, {{1, "close"}, {11, "regular"}, {51, "exp"}});
  return name.empty() ? "" : fmt::format("{}step_{}", PATH_UI_EXP, name);
}

std::string AssetPaths::GetExpeditionSpecies(int effectID) {
  // Square 21 gives species 1, and 27 gives species 7.
  return IsSpeciesSquare(effectID) ? GetSpeciesClearly(effectID - 20) : "";
}

}  // namespace VL
