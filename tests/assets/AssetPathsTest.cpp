/*
 * Pins down how asset names map to packages, folders and pictures, and how the published list of
 * packages is read. AssetPaths is called purely as functions from text or ids to a path, so those
 * tests are tables of input and expected result. AssetInfo turns the text of a list into entries,
 * which are then queried by version and written back as text. No fixture is needed, because
 * nothing here reaches a device or a network.
 */
#include <gtest/gtest.h>

#include "assets/AssetInfo.h"
#include "assets/AssetPaths.h"
#include "master/Enums.h"

namespace VL {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

// The number in a package name is a shortened id, and each folder shortens it differently: SE/1002
// goes to 100, Scenario/20201 to 202 and item/Big/250 to 2. A name without a number, such as
// item_dummy, falls into package 0. An empty result means that the path belongs to no package.
TEST(AssetPaths, EveryKindOfFolderIsCutIntoItsPackages) {
  for (const auto& [path, package] : Cases{{"Character/10201/", "character_1.zip"},
                                           {"Effect/Battle/5/5", "effect_battle_0.zip"},
                                           {"Effect/gacha/gacha", "effect_gacha.zip"},
                                           {"Effect/gacha_tap/gacha_tap", "effect_gacha_tap.zip"},
                                           {"BGM/7", "bgm_7.zip"},
                                           {"SE/1002", "se_100.zip"},
                                           {"VOICE/102/102_03", "voice_0.zip"},
                                           {"Textures/bg/Scenario/20201", "textures_bg_scenario_202.zip"},
                                           {"Textures/item/item_dummy", "textures_item_0.zip"},
                                           {"Textures/item/Big/250", "textures_item_big_2.zip"},
                                           {"Textures/ui/guild/rank/rank_s", "textures_ui_guild.zip"},
                                           {"Textures/stamp/31", ""}}) {
    EXPECT_EQ(AssetPaths::GetAssetPath(path), package) << path;
  }
}

// Names are compared whole, not as prefixes: Textures/item/7 is built in while Textures/item/71 is
// not. A deeper folder under a built-in one has to be listed by itself.
TEST(AssetPaths, ABuiltInFolderDoesNotCoverItsSubfolders) {
  for (const char* path : {"Textures/common/x", "Textures/item/7", "BGM/19", "Skin/icon/edit"}) {
    EXPECT_TRUE(AssetPaths::IsBuiltIn(path)) << path;
  }
  for (const char* path : {"Textures/common/equipment/weapon_1", "Textures/item/71", "BGM/10", ""}) {
    EXPECT_FALSE(AssetPaths::IsBuiltIn(path)) << path;
  }
}

// Only the end of each path is compared, so the leading folders may change without touching this
// table. Several rows are fallbacks: a stamp text that holds no number gives stamp 0, and category
// 10 gives the bare folder without a file name.
TEST(AssetPaths, BuildersThatChoose) {
  for (const auto& [built, ending] : Cases{{AssetPaths::GetCharacterFace(101, 3, 12), "101/face/10103_12"},
                                           {AssetPaths::GetElement(31, 22), "icon_31_1"},
                                           {AssetPaths::GetElement(32, 24), "icon_32_2"},
                                           {AssetPaths::GetElement(33, 22), "icon_33"},
                                           {AssetPaths::GetElement(ECharacterStatus::SHOOT), "icon_3"},
                                           {AssetPaths::GetElement(ECharacterStatus::EARTH), "icon_14"},
                                           {AssetPaths::GetStamp("((s:12))"), "stamp/12"},
                                           {AssetPaths::GetStamp("((s:../x))"), "stamp/0"},
                                           {AssetPaths::GetSkillCategory(10), "skill/"},
                                           {AssetPaths::GetRarityItemBG(0, true), "bg/item_icon_bg"},
                                           {AssetPaths::GetRarityItemBG(4, true), "bg/small_item_icon_bg_4"},
                                           {AssetPaths::GetExpeditionSpecies(27), "species_7"}}) {
    EXPECT_TRUE(built.ends_with(ending)) << built;
  }
}

TEST(AssetInfo, ALaterLineReplacesAnEarlierOneInItsPlace) {
  // The list mixes line endings, a blank line, spaces around a number, a backslash and a surplus
  // sixth field. The backslash matters most: a\x and a/x have to count as the same file, or the
  // third entry would not replace the first.
  const auto list = AssetInfo::Parse("1,a\\x,10,h,5\r\n3,b,-1,,6,extra\r\n\n 2 ,a/x,20,i,7\n");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetNewVersion(0).front().file, "a/x");
  // Only versions above the given one are new: b with version 3 counts, a/x with version 2 does
  // not.
  EXPECT_EQ(list->GetNewVersion(2).size(), 1u);
  EXPECT_EQ(list->ToText(), "3,b,-1,,6\n2,a/x,20,i,7\n");
}

// One bad line is enough to refuse the whole text. The cases are a page instead of a list, a
// missing field, a version that is no number, a size of -2 where -1 is allowed, and paths that
// climb out of the folder or start at the root, with either kind of slash.
TEST(AssetInfo, RefusesAListThatDoesNotReadOrLeavesItsFolder) {
  for (const char* text :
       {"<html>", "1,a,10,h", "x,a,10,h,0", "1,a,-2,h,0", "1,../a,10,h,0", "1,..\\a,10,h,0", "1,/a,1,h,0"}) {
    EXPECT_FALSE(AssetInfo::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace VL
