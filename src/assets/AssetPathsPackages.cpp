/*
 * Works out from an asset's path which package holds it, and which assets are never looked for in
 * a package. GetAssetPath picks the first table row whose folder begins the path, lets Suffixes
 * turn the remaining parts into a group number or folder name, and joins the result in lower case.
 * IsBuiltIn answers from a separate list of exact paths and folders. Both work on constant tables
 * and keep no state, so calls may come in any order.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "assets/AssetPaths.h"
#include "base/Strings.h"

namespace VL {
namespace {

using enum AssetPaths::DirectoryLevel;

// Whatever lies below this folder, at any depth, counts as built in without an entry in BUILT_IN.
constexpr std::string_view SKIN_FOLDER = "Skin/";

// Each row gives a folder, the stem of its package names, how the parts below the folder are used,
// and how many consecutive numbers share a package. The closing slash matters: without it
// "Effect/gacha" would also catch "Effect/gacha_tap/". The last column is a divisor, so it must
// not be 0. Changing a row renames its packages, which must then exist under the new names on the
// server.
constexpr AssetPaths::PathDetail PATH_TABLE[] = {
    {"Character/", "character", FullRecursion, 10000},
    {"Effect/Battle/", "effect_battle", FullRecursion, 10},
    {"Effect/gacha/", "effect_gacha", FullRecursion, 1},
    {"Effect/gacha_closeup/", "effect_gacha_closeup", FullRecursion, 1},
    {"Effect/gacha_result/", "effect_gacha_result", FullRecursion, 1},
    {"Effect/gacha_tap/", "effect_gacha_tap", FullRecursion, 1},
    {"Effect/Scenario/", "effect_scenario", FullRecursion, 1},
    {"Enemy/", "enemy", FullRecursion, 1000},
    {"BGM/", "bgm", SinglePack, 1},
    {"SE/", "se", TopDirectory, 10},
    {"VOICE/", "voice", FullRecursion, 1000},
    {"Textures/bg/Battle/", "textures_bg_battle", TopDirectory, 10},
    {"Textures/bg/Scenario/", "textures_bg_scenario", TopDirectory, 100},
    {"Textures/common/", "textures_common", UnderRecursion, 1},
    {"Textures/equipment/", "textures_equipment", TopDirectory, 1000},
    {"Textures/guardian/", "textures_guardian", FullRecursion, 1000},
    {"Textures/gvg_preparation/", "textures_gvg_preparation", TopDirectory, 1},
    {"Textures/illust/", "textures_illust", FullRecursion, 100},
    {"Textures/item/", "textures_item", TopDirectory, 100},
    {"Textures/ui/", "textures_ui", UnderRecursion, 1},
};

// clang-format off
constexpr std::string_view BUILT_IN[] = {
    "Character/shadow", "Character/0/", "Character/10201/", "Character/10202/", "Character/90101/",
    "Enemy/101/", "Enemy/201/", "Enemy/401/", "Enemy/501/",
    "Prefabs/Manager/", "Prefabs/UI/", "Prefabs/UI/Parts/", "Prefabs/UI/Popup/",
    "Textures/bg/Battle/31", "Textures/bg/Scenario/10101", "Textures/bg/Scenario/20201", "Textures/bg/Scenario/30102",
    "Textures/bg/Scenario/30301",
    "Textures/common/", "Textures/common/balloon/", "Textures/common/bg/", "Textures/common/button/",
    "Textures/common/element/", "Textures/common/line/", "Textures/common/lock/", "Textures/common/selection/",
    "Textures/common/skill/", "Textures/common/species/", "Textures/common/status/", "Textures/common/localize/",
    "Textures/common/rarity/", "Textures/common/number/blue/", "Textures/common/number/gray/",
    "Textures/common/number/green/", "Textures/common/number/red/", "Textures/common/number/yellow/",
    "Textures/emotion/",
    "Textures/illust/101/", "Textures/illust/101/face/", "Textures/illust/101/icon/", "Textures/illust/102/",
    "Textures/illust/102/face/", "Textures/illust/102/icon/", "Textures/illust/201/", "Textures/illust/201/face/",
    "Textures/illust/201/icon/", "Textures/illust/301/", "Textures/illust/301/face/", "Textures/illust/301/icon/",
    "Textures/illust/901/", "Textures/illust/901/face/", "Textures/illust/901/icon/", "Textures/illust/1001/",
    "Textures/illust/1001/face/",
    "Textures/item/1", "Textures/item/2", "Textures/item/7", "Textures/item/72", "Textures/item/73", "Textures/item/74",
    "Textures/item/75", "Textures/item/76", "Textures/item/77", "Textures/item/78", "Textures/item/80",
    "Textures/ui/characterinfo/", "Textures/ui/footer/", "Textures/ui/header/", "Textures/ui/title/",
    "Textures/ui/mypage/", "Textures/ui/quest/", "Textures/ui/quest/act/", "Textures/ui/quest/chapter/",
    "Textures/ui/quest/quest_top/", "Textures/ui/quest_battle/", "Textures/ui/story/", "Textures/ui/story/balloon/",
    "Textures/ui/help/tutorial_quest_1", "Textures/ui/help/tutorial_quest_2", "Textures/ui/help/tutorial_quest_3",
    "Textures/ui/help/tutorial_quest_4", "Textures/ui/help/tutorial_quest_5", "Textures/ui/help/tutorial_quest_6",
    "Textures/ui/help/tutorial_quest_auto",
    "Textures/stamp/1", "Textures/stamp/2", "Textures/stamp/3", "Textures/stamp/4", "Textures/stamp/5",
    "Textures/stamp/6", "Textures/stamp/7", "Textures/stamp/8", "Textures/stamp/9", "Textures/stamp/10",
    "Textures/stamp/11", "Textures/stamp/12", "Textures/stamp/13", "Textures/stamp/14", "Textures/stamp/15",
    "Textures/stamp/16", "Textures/stamp/17", "Textures/stamp/18", "Textures/stamp/19", "Textures/stamp/20",
    "Textures/stamp/21", "Textures/stamp/22", "Textures/stamp/23", "Textures/stamp/24", "Textures/stamp/25",
    "Textures/stamp/26", "Textures/stamp/27", "Textures/stamp/28", "Textures/stamp/29", "Textures/stamp/30",
    "BGM/1", "BGM/2", "BGM/3", "BGM/4", "BGM/5", "BGM/6", "BGM/12", "BGM/19",
    "SE/1001", "SE/1002", "SE/1003", "SE/1004", "SE/1006", "SE/1007", "SE/1008", "SE/2001", "SE/2002", "SE/2003",
    "SE/2016", "SE/2017", "SE/2018", "SE/2019", "SE/2021", "SE/2022", "SE/2023", "SE/2026", "SE/2027", "SE/2028",
    "SE/2029", "SE/2034", "SE/2035", "SE/200011", "SE/3001", "SE/3002", "SE/3003", "SE/3005", "SE/3008", "SE/3010",
    "SE/3038",
    "Effect/Battle/1/", "Effect/Battle/2/", "Effect/Battle/3/", "Effect/Battle/11/", "Effect/Battle/14/",
    "Effect/Battle/24/", "Effect/Battle/34/", "Effect/Battle/44/", "Effect/Battle/51/", "Effect/Battle/61/",
    "Effect/Battle/62/", "Effect/Battle/1001/", "Effect/Battle/1002/", "Effect/Battle/1003/", "Effect/Battle/1004/",
    "Effect/Battle/1005/", "Effect/Battle/9007/", "Effect/Battle/9010/", "Effect/Battle/200011/",
    "Effect/auto_btn_effect/", "Effect/radial_effect/", "TouchEffect/", "VOICE/102/", "VOICE/901/",
};
// clang-format on

/// What a package's name carries after the row's own, for the parts of a path below the row's folder.
std::vector<std::string> Suffixes(const AssetPaths::PathDetail& row, std::vector<std::string> parts) {
  // A split of 1 keeps names as they are. Dividing by 1 instead would turn a name that is not a
  // number into 0.
  const bool isNumbered = row.split != 1;
  // Integer division puts neighbouring numbers together: with a split of 100, items 1 to 99 fall
  // into group 0 and 100 to 199 into group 1.
  const auto group = [&](const std::string& part) {
    return std::to_string(AssetPaths::ConvFileNameToNumber(part) / row.split);
  };
  // The parts must not be empty, because the first or last is read without a test. With SinglePack
  // they stay as they are, so "BGM/12" gives a package of its own, "bgm_12".
  switch (row.level) {
    case SinglePack: break;
    case TopDirectory:
      if (isNumbered) {
        // The folders between stay in the name; just the file's own number becomes its group.
        parts.back() = group(parts.back());
      } else {
        // Without numbers the file name is dropped, so the files of one folder share a package.
        parts.pop_back();
      }
      break;
    // The first part alone decides, so "Textures/ui/quest/act/x" goes into "textures_ui_quest"
    // together with the rest of the quest folder.
    case UnderRecursion: return {isNumbered ? group(parts.front()) : parts.front()};
    case FullRecursion:
      // The first folder's number decides, however deep the file lies: "Character/10201/x" gives
      // 10201 / 10000 = 1, hence "character_1".
      if (isNumbered) return {group(parts.front())};
      // No suffix at all: the whole tree below the row's folder is one package.
      return {};
  }
  return parts;
}

}  // namespace

// The spans view the tables without copying them, which is sound because the tables last as long
// as the program.
const std::span<const AssetPaths::PathDetail> AssetPaths::PATH_ASSET = PATH_TABLE;
const std::span<const std::string_view> AssetPaths::BuiltInPaths = BUILT_IN;

// The path must come without its extension and in the list's own case. An entry ending in a slash
// covers the files directly inside it, not those in subfolders: "Character/0/" covers
// "Character/0/x" but not "Character/0/a/x". An entry without one stands for that single asset, so
// "Textures/item/1" does not cover "Textures/item/10".
bool AssetPaths::IsBuiltIn(std::string_view path) {
  // Without a slash, rfind gives npos and the added 1 wraps round to 0, which leaves an empty
  // folder that matches no entry.
  const std::string_view folder = path.substr(0, path.rfind('/') + 1);
  return path.starts_with(SKIN_FOLDER) ||
         std::ranges::any_of(BuiltInPaths, [&](std::string_view entry) { return entry == path || entry == folder; });
}

// For example, "Textures/bg/Scenario/10101" has a split of 100, so the name becomes
// "textures_bg_scenario_101" and the extension follows.
std::string AssetPaths::GetAssetPath(std::string_view path) {
  const auto row =
      std::ranges::find_if(PATH_ASSET, [&](const PathDetail& each) { return path.starts_with(each.path); });
  // An empty name means that no package covers the path; PackageFolder::Open tests for it.
  if (row == PATH_ASSET.end()) return {};
  std::string name(row->asset);
  for (const auto& suffix : Suffixes(*row, Strings::Split(path.substr(row->path.size()), "/"))) name += "_" + suffix;
  // Lowered as a whole, because suffixes taken from the path may still hold capitals, as the row's
  // stem does not.
  return Strings::ToLower(name) + ASSET_EXTENSION;
}

// Unlike GetAssetPath this wants the file's extension: "Textures/item/72.png" becomes
// "assets/textures/item/72.png".
std::string AssetPaths::GetEntryName(std::string_view file) { return Strings::ToLower(fmt::format("assets/{}", file)); }

// Reads up to the first dot, or the whole name if there is none, so "72.png" gives 72. What cannot
// be parsed counts as 0 and so lands in group 0.
int AssetPaths::ConvFileNameToNumber(std::string_view file) {
  return Strings::TryParseInt(file.substr(0, file.find('.'))).value_or(0);
}

}  // namespace VL
