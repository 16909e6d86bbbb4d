/*
 * Gathers the names by which assets are found: folder prefixes, music paths, sound and voice
 * numbers, and functions that make picture paths from ids. Callers hand the resulting paths to
 * AssetManager, which adds the extension for rigs and sounds, while sound and voice numbers go to
 * LoadPlaySE and LoadPlayVoice. Everything is static, so the class holds no state and its
 * functions can be called in any order.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace VL {

// Declared without their values, so that users of this header need not include the master enums.
// The type under each is int, and the definitions have to agree with that.
enum class ECharacterStatus;
enum class EGuildRank;
enum class EItemCategory;
enum class EWeaponType;

/// Where every asset lives: which ship in the client, which package holds the others, and the paths of the pictures
/// that are named by an id. A path has no file extension.
class AssetPaths {
 public:
  /// How a folder of assets is cut into packages.
  enum class DirectoryLevel { SinglePack, TopDirectory, UnderRecursion, FullRecursion };

  // The strings are views and own nothing, so what they point to must live as long as the table.
  struct PathDetail {
    std::string_view path;
    std::string_view asset;
    DirectoryLevel level;
    /// How many numbered files or folders share a package; 1 for no numbering.
    int split;
  };

  // A span refers to rows kept elsewhere, which must therefore have static lifetime.
  static const std::span<const PathDetail> PATH_ASSET;
  /// An entry that ends in "/" covers the assets directly inside that folder.
  static const std::span<const std::string_view> BuiltInPaths;

  // With its dot, so it can be appended to a package name as it is.
  static constexpr const char* ASSET_EXTENSION = ".zip";
  static constexpr const char* VERSION_PATH = "build_version.txt";
  static constexpr const char* BUILD_GROUP_PATH = "build_group_list.txt";

  // Each folder prefix ends in "/", so a file name can follow directly. The functions that build
  // paths count on this: PATH_STAMP and 12 give "Textures/stamp/12".
  static constexpr const char* PATH_BASE = "Textures/";
  static constexpr const char* PATH_BG = "Textures/bg/";
  static constexpr const char* PATH_COMMON = "Textures/common/";
  static constexpr const char* PATH_EMOTION = "Textures/emotion/";
  static constexpr const char* PATH_EQUIPMENT = "Textures/equipment/";
  static constexpr const char* PATH_GUARDIAN = "Textures/guardian/";
  // A plain C string rather than a view, which lets GetItemPath join it to a std::string with "+".
  static constexpr const char* PATH_ITEM = "Textures/item/";
  static constexpr const char* PATH_ILLUST = "Textures/illust/";
  static constexpr const char* PATH_STAMP = "Textures/stamp/";
  // Lies inside the folder of PATH_COMMON, but is spelled out in full like the other nested
  // folders, so a change to the outer prefix has to be repeated here.
  static constexpr const char* PATH_LOCALIZE = "Textures/common/localize/";
  static constexpr const char* PATH_UI = "Textures/ui/";
  static constexpr const char* PATH_UI_PANEL = "Textures/ui/ability_panel/";
  static constexpr const char* PATH_UI_BOARD = "Textures/ui/board/";
  static constexpr const char* PATH_UI_CI = "Textures/ui/characterinfo/";
  static constexpr const char* PATH_UI_CL = "Textures/ui/characterlist/";
  // Also the prefix of the square icons from GetExpeditionIcon.
  static constexpr const char* PATH_UI_EXP = "Textures/ui/expedition/";
  static constexpr const char* PATH_UI_GACHA = "Textures/ui/gacha/";
  static constexpr const char* PATH_UI_GUILD = "Textures/ui/guild/";
  static constexpr const char* PATH_UI_GUILD_MB = "Textures/ui/guild/memory_box/";
  static constexpr const char* PATH_UI_GUILD_POS = "Textures/ui/guild/position/";
  static constexpr const char* PATH_UI_GUILD_REC = "Textures/ui/guild/record/";
  static constexpr const char* PATH_UI_GUILD_TOP = "Textures/ui/guild/top/";
  static constexpr const char* PATH_UI_GVG = "Textures/ui/guild_battle/";
  static constexpr const char* PATH_UI_GVG_GUA = "Textures/ui/guild_battle/guardian/";
  static constexpr const char* PATH_UI_GVG_INFO = "Textures/ui/guild_battle/info/";
  // GetTypeRibbonPath gives this bare folder for a rank out of range.
  static constexpr const char* PATH_UI_GVG_PRE = "Textures/ui/guild_battle/preparation/";
  static constexpr const char* PATH_UI_HELP = "Textures/ui/help/";
  static constexpr const char* PATH_UI_MYPAGE = "Textures/ui/mypage/";
  static constexpr const char* PATH_UI_TOWN = "Textures/ui/town/";
  static constexpr const char* PATH_UI_ORG = "Textures/ui/organize/";
  static constexpr const char* PATH_UI_ORG_GUILD = "Textures/ui/organize/guild/";
  static constexpr const char* PATH_UI_ORG_QUEST = "Textures/ui/organize/quest/";
  static constexpr const char* PATH_UI_PROFILE = "Textures/ui/profile/";
  static constexpr const char* PATH_UI_QUEST = "Textures/ui/quest/";
  static constexpr const char* PATH_UI_QUEST_TOP = "Textures/ui/quest/quest_top/";
  static constexpr const char* PATH_UI_ACT = "Textures/ui/quest/act/";
  static constexpr const char* PATH_UI_CHAPTER = "Textures/ui/quest/chapter/";
  static constexpr const char* PATH_UI_BATTLE = "Textures/ui/quest_battle/";
  static constexpr const char* PATH_UI_PARTY = "Textures/ui/party/";
  static constexpr const char* PATH_UI_STORY = "Textures/ui/story/";
  static constexpr const char* PATH_UI_TITLE = "Textures/ui/title/";

  static constexpr const char* BGM_PATH = "BGM/";
  // A whole path without extension, as LoadPlayAudio expects it; LoadClip then reads "BGM/1.ogg".
  static constexpr const char* BGM_TITLE = "BGM/1";
  static constexpr const char* BGM_HOME = "BGM/2";
  static constexpr const char* BGM_3 = "BGM/3";
  static constexpr const char* BGM_4 = "BGM/4";
  static constexpr const char* BGM_10 = "BGM/10";
  static constexpr const char* BGM_11 = "BGM/11";

  // The numbers are file names: LoadPlaySE turns 1001 into "SE/1001". They follow no order in this
  // list, so look for a free number across all of it before adding one.
  static constexpr int SE_TITLE = 1001;
  static constexpr int SE_DECISION = 1002;
  static constexpr int SE_CANCEL = 1003;
  static constexpr int SE_SWIPE = 1004;
  static constexpr int SE_EXP_POT = 1005;
  static constexpr int SE_STEP_ENCOUNT = 1006;
  static constexpr int SE_STEP_RECOVERY = 2023;
  static constexpr int SE_STEP_TREASURE = 1029;
  // Shared with SE_CHARA_LV_UP: both are 1007, so replacing that file changes both sounds.
  static constexpr int SE_ACT_LV_UP = 1007;
  static constexpr int SE_ACT_FIRST_REWARD = 1008;
  static constexpr int SE_CHAPTER_CLEAR = 1009;
  static constexpr int SE_BATTLE_DYNAMIS_ON = 2026;
  static constexpr int SE_BATTLE_DYNAMIS_CLUSH = 2027;
  static constexpr int SE_BATTLE_STUN = 2028;
  static constexpr int SE_BATTLE_RAGE = 2029;
  // The file 2038 also serves SE_BATTLE_TURN_CHANGE and SE_GUILD_ROUND. To give one of them its
  // own sound, change its number, not the file.
  static constexpr int SE_BATTLE_CRITICAL_CHAIN = 2038;
  // Shares 2039 with SE_GUILD_ROUND_FINISH.
  static constexpr int SE_BATTLE_CRITICAL_CHAIN_COMP = 2039;
  static constexpr int SE_BATTLE_BOOST_TURN_CHANGE = 2032;
  static constexpr int SE_BATTLE_BOOST_TURN_RANK_UP = 2033;
  static constexpr int SE_BATTLE_DEAD_ENEMY = 2034;
  static constexpr int SE_BATTLE_DEAD_BOSS = 2035;
  static constexpr int SE_BATTLE_TURN_CHANGE = 2038;
  static constexpr int SE_BATTLE_RETIRE = 2037;
  static constexpr int SE_BATTLE_WIN = 2041;
  static constexpr int SE_GUILD_BATTLE_LOGIN = 1012;
  static constexpr int SE_GUILD_ROUND = 2038;
  static constexpr int SE_GUILD_ROUND_FINISH = 2039;
  static constexpr int SE_ABILITY_PANEL_RELEASE = 1017;
  static constexpr int SE_ABILITY_PANEL_LUCKY = 1018;
  static constexpr int SE_TOWN_BUY_AND_SELL = 1019;
  static constexpr int SE_TOWN_BLACKSMITH = 1020;
  static constexpr int SE_TOWN_TRADE = 1021;
  static constexpr int SE_GACHA_NORMAL = 1022;
  static constexpr int SE_GACHA_RARE4 = 1023;
  static constexpr int SE_GACHA_RARE5 = 1024;
  static constexpr int SE_GACHA_OPEN = 1025;
  static constexpr int SE_GACHA_CLOSEUP_NORMAL = 1026;
  static constexpr int SE_GACHA_CLOSEUP_RARE4 = 1027;
  static constexpr int SE_GACHA_CLOSEUP_RARE5 = 1028;
  static constexpr int SE_CHARA_LV_UP = 1007;

  // Numbers within one character's voice folder, so the same number plays a different file for
  // each character. LoadPlayVoice pads them to two digits.
  static constexpr int VOICE_ATTACK_01 = 1;
  static constexpr int VOICE_ATTACK_02 = 2;
  // The suffix in the name counts skills and is not the file number: the first skill's voice is 3,
  // so its file ends in "_03".
  static constexpr int VOICE_SKILL_01 = 3;
  static constexpr int VOICE_SKILL_02 = 4;
  static constexpr int VOICE_SKILL_03 = 5;
  static constexpr int VOICE_DYNAMIS_ON = 6;
  static constexpr int VOICE_DAMAGE = 7;
  static constexpr int VOICE_ACTION_START = 8;

  /// Whether the asset ships in the client: those of BuiltInPaths, and the widgets' skin.
  static bool IsBuiltIn(std::string_view path);
  /// The name of the package that holds the path; empty when no row of PATH_ASSET covers it.
  static std::string GetAssetPath(std::string_view path);
  /// The name under which a file (a path with its extension) is kept inside its package.
  static std::string GetEntryName(std::string_view file);
  /// The number before the first "."; 0 when there is none.
  static int ConvFileNameToNumber(std::string_view file);

  // The four picture functions below share one folder for each illustration, and `imageVer` picks
  // the version of the artwork within it. AssetManager has a loader for each of them.
  static std::string GetCharacterStand(int illustID, int imageVer);
  static std::string GetCharacterIconFace(int illustID, int imageVer);
  static std::string GetCharacterIconBreast(int illustID, int imageVer);
  static std::string GetCharacterFace(int illustID, int imageVer, int faceID);
  static std::string GetCharacterBG(int type);
  static std::string GetCharacterHeader(int type);
  // Tells just zero from non-zero, so a dynamis id serves as well as a flag.
  static std::string GetCharacterTypeIcon(int dynamis);
  static std::string GetSpeciesClearly(int species);
  static std::string GetSpeciesBlur(int species);
  static std::string GetGuardian(int id);
  // Adds "_icon" to the path from GetGuardian, so a change to that one moves both pictures.
  static std::string GetGuardianIcon(int id);

  static std::string GetButtonBlackOrWhite(bool is_black);
  static std::string GetButtonMainOrSub(bool is_main);
  /// For a chat message of the form "((s:12))".
  static std::string GetStamp(std::string_view message);
  // The argument's type picks the overload: text is taken for a chat message and parsed, while an
  // int is used as the stamp's number directly.
  static std::string GetStamp(int id);

  // Takes 1 to 9.
  static std::string GetSkillCategory(int icon_id);
  // The number goes into the file name unchecked, so a type without a picture shows up only as a
  // failed load.
  static std::string GetSkillType(int type);
  static std::string GetSkillPassive();
  static std::string GetAliment(int ailmentType);
  // Meant for the eight basic values, from HP to MAGIC_DEFENCE; for element statuses use
  // GetElement.
  static std::string GetStatusIconPath(ECharacterStatus status);
  /// The physical and magic status icons (31, 32) come in an attack and a defence form, chosen by the skill type.
  static std::string GetElement(int element, int type);
  // Translates the status into an element number and then calls the overload above with skill type
  // 0.
  static std::string GetElement(ECharacterStatus statusElement);

  static std::string GetRarityBG(int rarity);
  // The name from GetRarityRibbon2 with "_icon" added: rarity 4 gives "rare_4_icon" here and
  // "rare_4" there.
  static std::string GetRarityRibbon1(int rarity);
  static std::string GetRarityRibbon2(int rarity);
  static std::string GetRarityItem(int rarity);
  // For a rarity above 0, `isSmall` chooses a separate file, "small_item_icon_bg_3" instead of
  // "item_icon_bg_3", rather than scaling the same one.
  static std::string GetRarityItemBG(int rarity, bool isSmall = false);
  // Named by the weapon type's number, so renumbering that enum means renaming the pictures. The
  // overload for categories uses words and has no such tie.
  static std::string GetEquipmentIcon(EWeaponType eWeaponType);
  static std::string GetEquipmentIcon(EItemCategory eItemCategory);
  static std::string GetItemPath(int illustID);

  // One picture for each rank, whereas GetTypeRibbonPath has just two ribbons: one for beginners
  // and one shared by D_RANK to S_RANK.
  static std::string GetGuildRankIconPath(EGuildRank rank);
  static std::string GetTypeRibbonPath(EGuildRank rank);
  /// Empty for a square that has no picture.
  static std::string GetExpeditionIcon(int effectID);
  // Empty for squares without a species. LoadSprite takes an empty path as "no picture" and
  // reports nothing, so the result can be passed on unchecked.
  static std::string GetExpeditionSpecies(int effectID);
};

}  // namespace VL
