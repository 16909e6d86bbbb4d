/*
 * Names the integer codes found in data and lets plain `int` columns be compared with them. Scoped
 * enums do not turn into `int` by themselves, so equality goes through the operator below, and
 * ordering, arithmetic or `switch` labels on a column go through `ToInt`. The numbers are shared
 * with the data: renumbering an entry changes what existing rows mean, while gaps are simply codes
 * without a name. Zero is `INVALID` everywhere but in `EAbilityPanelLuckyType` and `BalloonType`,
 * where it is an ordinary value.
 */
#pragma once

#include <concepts>
#include <type_traits>

// The codes that master columns and server replies hold. Columns are plain numbers, so that a code this client does not
// know passes through unharmed.
namespace VL {

// Accepts scoped enums only. An unscoped enum converts to `int` by itself and already compares
// with a column through the built-in operator.
template <class E>
concept Code = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

// None of the enums here names an underlying type, so it is `int` and no value is lost. Being
// `constexpr`, the result can serve as a case label: `ToInt(EItemEffect::EXP_UP)` is 3.
template <Code E>
constexpr int ToInt(E code) {
  return static_cast<int>(code);
}

// Lets a column be compared with a code: `item->type == EItemEffect::EXP_UP`.
template <std::same_as<int> Column, Code E>
constexpr bool operator==(Column column, E code) {
  // The column must be exactly `int`; a `bool` or `long` does not match. The language derives `!=`
  // and the swapped order from this operator. Only numbers are compared, so a column holding 3
  // equals the 3 of every enum, and picking the enum that belongs to the column is up to the
  // caller. An unknown code equals none of the names.
  return column == ToInt(code);
}

// Characters

enum class ESpecies { INVALID = 0, HUME = 1, DVER = 2, DRAAK = 5, KEMOMY = 6 };

// The codes are sparse, from 101 to 902, so a job cannot index a small array directly.
enum class EJob {
  INVALID = 0,
  SWORDSMAN = 101,
  THIEF = 102,
  PALADIN = 103,
  MAGIC_SWORDSMAN = 104,
  Reserve105 = 105,
  Reserve106 = 106,
  WARRIOR = 201,
  HEAVY_WARRIOR = 202,
  MALLET_WARRIOR = 301,
  BATTLE_CRAFTER = 302,
  WIZARD = 401,
  PRIEST = 402,
  Reserve403 = 403,
  Reserve404 = 404,
  Reserve405 = 405,
  Reserve501 = 501,
  Reserve502 = 502,
  ARCHER = 601,
  HUNTER = 602,
  LANCER = 701,
  MAGIC_LANCER = 702,
  Reserve801 = 801,
  Reserve802 = 802,
  Reserve901 = 901,
  Reserve902 = 902
};

// `INVALID` and `NONE` are the same number here, so they cannot be told apart, and a `switch` with
// both as labels does not compile. Other enums below repeat this pairing.
enum class EClan { INVALID = 0, NONE = 0, blank1 = 1, blank2 = 2 };

enum class ESex { INVALID = 0, MALE = 1, FEMALE = 2, UNISEX = 3, UNKNOWN = 4 };

// A `blank` name means nothing beyond its own enum: `blank1` is 5 here, 1 in `EClan` and 35 in
// `ECharacterStatus`.
enum class EWeaponType {
  INVALID = 0,
  SWORD = 1,
  AX = 2,
  HAMMER = 3,
  CANE = 4,
  blank1 = 5,
  BOW = 6,
  SPEAR = 7,
  blank2 = 8,
  blank3 = 9
};

enum class ESkillUseful { INVALID = 0, QUEST = 1, GVG = 2, PASSIVE = 12, GUARDIAN = 22 };

// `EquipmentStatusParam::AddElement` takes these codes. `EEffectElement` numbers the elements
// differently: `FIRE` is 31 here and 11 there, while 11 here is `ATTACK`, so the two must not be
// mixed.
enum class ECharacterStatus {
  INVALID = 0,
  HP = 1,
  ST = 2,
  STRENGTH = 3,
  TOUGHNESS = 4,
  MAGIC = 5,
  MIND = 6,
  AGILITY = 7,
  LUCK = 8,
  ATTACK = 11,
  DEFENCE = 12,
  MAGIC_ATTACK = 13,
  MAGIC_DEFENCE = 14,
  NO_ATTRIBUTE = 21,
  SLASH = 22,
  STRIKE = 23,
  SHOOT = 24,
  FIRE = 31,
  THUNDER = 32,
  WATER = 33,
  EARTH = 34,
  blank1 = 35,
  blank2 = 36,
  blank3 = 37,
  blank4 = 38,
  blank5 = 39,
  SKILL_TYPE1 = 41,
  SKILL_TYPE2 = 42,
  PASSIVE_SKILL = 43,
  QUEST_SKILL_1 = 51,
  QUEST_SKILL_2 = 52,
  GVG_SKILL_1 = 53,
  GVG_SKILL_2 = 54,
  PARTY_SKILL = 55,
  GVG_PASSIVE_SKILL_1 = 56,
  DYNAMIS_GAUGE = 61,
  DYNAMIS_REGULAR_SKILL = 62,
  DYNAMIS_QUEST_SKILL = 63,
  DYNAMIS_GVG_SKILL = 64,
  DYNAMIS_BUFF = 65,
  DYNAMIS_DEBUFF = 66
};

enum class EAbilityPanelLockType { INVALID = 0, GROUP = 1, COUNT = 2, QUEST = 3 };

// Zero is a real outcome, `MISS`, so it cannot mark a value that was left unset.
enum class EAbilityPanelLuckyType { MISS = 0, VERTICAL = 1, HORIZONTAL = 2, CROSS = 3, ALL = 4 };

// Battles

enum class EEffectElement {
  INVALID = 0,
  NONE = 0,
  SLASH = 1,
  STRIKE = 2,
  SHOOT = 3,
  FIRE = 11,
  THUNDER = 12,
  WATER = 13,
  EARTH = 14,
  blank1 = 15,
  blank2 = 16,
  blank3 = 17,
  blank4 = 18,
  blank5 = 19,
  ALL_WEAPON = 21,
  ALL_MAGIC = 22,
  ALL_ELEMENT = 23,
  PHYSICAL_STATUS = 31,
  MAGIC_STATUS = 32,
  AGILITY = 33,
  LUCK = 34,
  POISON = 101
};

// Buffs and debuffs alternate from 21 to 26, so a range test does not separate them.
enum class ESkillType {
  INVALID = 0,
  NONE = 0,
  ATTACK = 1,
  MAGIC = 2,
  ESCAPE = 3,
  AILMENT = 4,
  HEAL = 11,
  HEAL_RATE = 12,
  STATUS_HEAL = 13,
  RECOVER = 14,
  RECOVER_RATE = 15,
  ATTACK_BUFF = 21,
  ATTACK_DEBUFF = 22,
  DEFENSE_BUFF = 23,
  DEFENSE_DEBUFF = 24,
  SUPPORT_BUFF = 25,
  SUPPORT_DEBUFF = 26
};

enum class ETarget { INVALID = 0, SELF = 1, OTHER = 2, ENEMY = 3, ALLY = 4, SAME_TARGET = 99 };

enum class ETargetSub { INVALID = 0, NONE = 0, HATE = 1, HP_LOW = 11, HP_HIGH = 12, DYNAMIS = 21, UNDYNAMIS = 22 };

enum class EQuestSkillCategory {
  INVALID = 0,
  NORMAL_ATTACK = 1,
  SP_ATTACK = 2,
  SUPPORT = 3,
  DYNAMIS_PASSIVE = 4,
  DYNAMIS_SKILL = 5
};

enum class EPlayerMotion {
  INVALID = 0,
  WAIT = 101,
  WAIT2 = 102,
  DAMAGE = 111,
  DEAD = 121,
  ATTACK = 301,
  ATTACK2 = 302,
  ATTACK3 = 303,
  SKILL_SUPPORT = 311,
  SKILL_UNIQUE = 321,
  GUARD = 401,
  CHANGE = 411
};

// Shares 101, 111, 121 and 301 with the same names in `EPlayerMotion`, but 321 is `SPECIAL` here
// and `SKILL_UNIQUE` there.
enum class EEnemyMotion { INVALID = 0, WAIT = 101, DAMAGE = 111, DEAD = 121, ATTACK = 301, SPECIAL = 321 };

enum class EBoostTurnEffectType {
  INVALID = 0,
  HP_HEAL = 1,
  ST_HEAL = 2,
  DYNAMIS_HEAL = 3,
  TENSION_UP = 4,
  AGILITY_UP = 5,
  DAMAGE_UP = 6,
  ENEMY_PARTS_RECOVERY = 71,
  ENEMY_STUN_HEAL = 72,
  ENEMY_RAGE_UP = 73
};

enum class EBattleBonusEffectType { INVALID = 0, EXP_UP = 1, MONEY_UP = 2, DROP_RATE_UP = 3, DROP_NUM_OVER = 4 };

// Items and equipment

enum class EItemCategory {
  INVALID = 0,
  NORMAL_ITEM = 1,
  QUEST_ITEM = 2,
  QUEST_ITEM_LOST = 3,
  EXPEDITION_ITEM = 4,
  IMPORTANT_ITEM = 5,
  MEDAL = 6,
  MATERIAL = 11,
  EQUIPMENT_WEAPON = 12,
  EQUIPMENT_ARMOR = 13,
  EQUIPMENT_ACCESSORY = 14,
  EQUIPMENT_SIGN = 15,
  CHARACTER = 16,
  MEMORY_STONE = 17,
  AP_HEAL_VALUE = 18,
  WEAPON_BOX_CAPACITY = 20,
  ARMOR_BOX_CAPACITY = 21,
  RECORD = 22,
  STAMP = 23,
  GUARDIAN = 24,
  APP_ITEM = 25,
  MEMORY_STONE_PIECE = 26,
  GUILD_GUARDIAN = 61,
  GUILD_MEMBER_NUM_UP = 62,
  GUILD_POST = 63,
  GUILD_TITLE = 64,
  GVG_RATE_RESET = 81,
  GVG_REVENGE = 82,
  CRYSTAL = 91,
  MONEY = 92,
  GUILD_MONEY = 93
};

enum class EItemEffect {
  INVALID = 0,
  AP_HEAL_RATE = 1,
  GACHA_TCKET = 2,
  EXP_UP = 3,
  EXP_UP_FRAGMENT = 4,
  CONTINUE_ITEM = 5,
  HP_HEAL_VALUE = 11,
  HP_HEAL_RATE = 12,
  ST_HEAL_VALUE = 13,
  ST_HEAL_RATE = 14,
  HPST_HEAL_VALUE = 15,
  HPST_HEAL_RATE = 16,
  RECOVERY_VALUE = 21,
  RECOVERY_RATE = 22
};

enum class EBoxRank { INVALID = 0, NORMAL = 1, RARE = 2 };

// Not the numbering of `EItemCategory`: a weapon is 1 here and 12 there.
enum class EEquipmentType { INVALID = 0, WEAPON = 1, ARMOR = 2, ACCESSORY = 3 };

enum class EEquipmentTarget { INVALID = 0, CHARACTER = 1, JOB = 2, SPECIES = 3, CLAN = 4, SEX = 5, ALL = 99 };

// Quests and expeditions

enum class EContentClass {
  INVALID = 0,
  TUTORIAL = 1,
  MAIN = 2,
  SPECIAL = 3,
  REQUEST = 4,
  STORY = 5,
  MEMORY_STONE = 6,
  EVENT = 7,
  COLLABO = 8
};

enum class ESideName { INVALID = 0, NONE = 0, SIDE_A = 1, SIDE_B = 2, SIDE_C = 3, SIDE_D = 4, SIDE_E = 5 };

enum class EChapterReleaseTerm { INVALID = 0, NONE = 0, ANY = 1, ALL = 2 };

enum class EQuestCondition { INVALID = 0, ID = 1, RARITY = 2, SPECIES = 3, JOB = 4, ILLUST = 5 };

enum class EQuestConditionType { INVALID = 0, SPECIFIC = 1, OTHER = 2 };

enum class EActBranchRule { INVALID = 0, DEFEAT_STYLE = 1, HAVE_ITEM = 2, STORY = 3 };

enum class EActBranchValue {
  INVALID = 0,
  TURN_OVER = 1,
  TURN_UNDER = 2,
  PLAYER_ALIVE = 3,
  TURN_ALIVE = 4,
  SHORTEN_LIFE = 5
};

enum class EQuestType {
  INVALID = 0,
  NONE = 0,
  ENEMY = 1,
  GUARDIAN = 11,
  STORY = 21,
  HP_HEAL = 31,
  SP_HEAL = 32,
  HPSP_HEAL = 33,
  ITEM_NORMAL = 41,
  ITEM_RARE = 42,
  ITEM_SP = 43
};

// Unlike the other enums with both names, `NONE` is 1 here and distinct from `INVALID`.
enum class EExpeditionSquarePatternType {
  INVALID = 0,
  NONE = 1,
  ITEM_FORBID = 2,
  NORMAL = 11,
  SPECIFIC_1 = 21,
  SPECIFIC_2 = 22,
  SPECIFIC_3 = 23,
  SPECIFIC_4 = 24,
  SPECIFIC_5 = 25,
  SPECIFIC_6 = 26,
  SPECIFIC_7 = 27,
  EXP = 51
};

// Scenes

enum class ETiming {
  INVALID = 0,
  ACT_START = 1,
  ACT_END = 2,
  STEP_START = 3,
  STEP_END = 4,
  EVENT = 5,
  MENU = 6,
  BATTLE_START = 7,
  BATTLE_END = 8,
  BATTLE_DEFEAT = 9,
  BATTLE_DOWN = 10,
  BATTLE_ITEM = 11,
  BATTLE_SKILL = 12,
  BATTLE_DYNAMIS = 13
};

enum class EExpeditionTiming { INVALID = 0, START = 1, COMPLETE = 2 };

enum class SpeakerType { INVALID = 0, LEFT = 1, CENTER = 2, RIGHT = 3, LR = 4 };

// The absence of a balloon is 99; a zero means `Monologue`.
enum class BalloonType {
  Monologue = 0,
  Normal = 1,
  Impact = 2,
  Thought = 3,
  Whisper = 4,
  Alpha = 5,
  None = 99,
  BalloonPopup = 101
};

// Each `_OFF` code is its `_ON` code plus one, yet parity tells nothing: `SHAKE_X_ON` is 4 and
// `PLAY_ANIMATION_ON` is 15.
enum class EEffect {
  INVALID = 0,
  FADEIN = 1,
  FADEOUT = 2,
  SE = 3,
  SHAKE_X_ON = 4,
  SHAKE_X_OFF = 5,
  SHAKE_Y_ON = 6,
  SHAKE_Y_OFF = 7,
  BLINK_ON = 8,
  BLINK_OFF = 9,
  FILTER_FRONT_ON = 10,
  FILTER_FRONT_OFF = 11,
  CHARA_CUTIN = 12,
  MOVIE = 13,
  SCENE_CHANGE = 14,
  PLAY_ANIMATION_ON = 15,
  PLAY_ANIMATION_OFF = 16,
  SCENE_MOTION_ON = 17,
  SCENE_MOTION_OFF = 18,
  FILTER_BEHIND_ON = 19,
  FILTER_BEHIND_OFF = 20,
  CURTAIN_LEFT = 21,
  CURTAIN_RIGHT = 22,
  FLASH_SOLO = 23
};

// Home and town

enum class EAchievementTab { INVALID = 0, QUEST = 1, CHARACTER = 2, GUILD = 3, TOWN = 4, ETC = 9 };

enum class EInformationDestinationDetail {
  INVALID = 0,
  PresentBox = 1,
  Achievement = 2,
  GuildInvitation = 3,
  GuildPost = 4,
  GuildRecord = 5,
  GuildApproval = 6
};

enum class ETownDate { INVALID = 0, EQUIPMENT = 1, ITEM = 2, BLACKSMITH = 3, BAR = 4, TRADE = 5 };

enum class ETownTalkType {
  INVALID = 0,
  QUEST = 1,
  REQUEST = 2,
  ITEM_NORMAL = 3,
  ITEM_SEASON = 4,
  ITEM_SALE = 5,
  ETC = 9,
  FIRST = 99
};

enum class EBuyLimitType {
  INVALID = 0,
  BUY_LIMIT_COUNT = 1,
  DAILY_BUY_LIMIT_COUNT = 2,
  MONTH_DAILY_BUY_LIMIT_COUNT = 3
};

enum class ETownCondition {
  INVALID = 0,
  QUEST = 1,
  EXPEDITION = 2,
  MISSION = 3,
  CHARACTER = 4,
  WEAPON = 5,
  ARMOR = 6,
  ACCESSORY = 7,
  SAME_MASTER = 8,
  MISSION_START = 9
};

enum class ETownConditionType { INVALID = 0, SPECIFIC = 1, COUNT = 2 };

// Guild and arena

enum class EGuildRank { INVALID = 0, BEGINNER = 1, D_RANK = 2, C_RANK = 3, B_RANK = 4, A_RANK = 5, S_RANK = 6 };

enum class EGuildPostCategory {
  INVALID = 0,
  ENTRY = 1,
  EDIT_GUILD_INFO = 2,
  REMOVE = 3,
  POST = 4,
  RECRUIT = 5,
  REQUEST_DISPLAY = 6,
  REQUEST = 7,
  INVITE = 8,
  GUILD_SHOP_DISPLAY = 9,
  GUILD_SHOP_BUY = 10,
  COMMENT_DELETE = 11,
  GUARDIAN_SORT = 12,
  COMMAND_MESSAGE = 13,
  GUARDIAN_CHANGE = 101,
  ROLE_CHANGE = 102,
  GUARDIAN_SKILL = 103
};

// Overlaps `ECharacterStatus` with other meanings: 2 is attack here and `ST` there.
enum class EGuardianStatus {
  INVALID = 0,
  GUARDIAN_HP = 1,
  GUARDIAN_ATTACK = 2,
  GUARDIAN_DEFENCE = 3,
  GUARDIAN_MAGIC_ATTACK = 4,
  GUARDIAN_MAGIC_DEFENCE = 5
};

enum class EGvgRole { INVALID = 0, FRONT = 1, BACK = 2, GUARDIAN = 99 };

enum class EGvgSkillIcon {
  INVALID = 0,
  ATTACK = 1,
  RAPID_ATTACK = 2,
  RANGE_ATTACK = 3,
  HEAL = 4,
  RECOVERY = 5,
  BUFF = 6,
  DEBUFF = 7,
  DAMAGE_REDUCTION = 8,
  SP_BUFF_DEBUFF = 9
};

// Not interchangeable with `ETarget`: `SELF` is 21 here and 1 there, `SAME_TARGET` 999 and 99.
enum class EGvgTarget {
  INVALID = 0,
  EVERYTHING_ENEMY = 1,
  ALL_ENEMY = 2,
  ALL_ENEMY_DEAD = 3,
  ALL_ENEMY_ALIVE = 4,
  ALL_ALLY_ALIVE = 11,
  ALL_ALLY = 12,
  ALL_ALLY_DEAD = 13,
  SELF = 21,
  SELF_ALIVE = 22,
  SELF_ALL = 23,
  SELF_DEAD = 24,
  SELF_OTHER = 31,
  ENEMY_BUFF = 51,
  ENEMY_DEBUFF = 52,
  ALLY_BUFF = 53,
  ALLY_DEBUFF = 54,
  SELF_BUFF = 55,
  SELF_DEBUFF = 56,
  SELF_SUPPORT = 71,
  ENEMY_BUFF_HIGH = 101,
  SAME_TARGET = 999
};

enum class EActivateRule {
  INVALID = 0,
  HP_HIGH = 1,
  HP_LOW = 2,
  WIN_SIGN = 3,
  LOSE_SIGN = 4,
  TIME_HIGH = 5,
  TIME_LOW = 6,
  DANGER_ENEMY = 7,
  DANGER_ALLY = 8,
  BASE_HP_HIGH = 9,
  BASE_HP_LOW = 10
};

}  // namespace VL
