/*
 * Turns one list of master tables into an enum, a count and conversions between a table's value,
 * name and file name. The list takes three macros, one for each way of storing rows, and calls the
 * fitting one for every table, so its user decides what an entry becomes. The enum here and the
 * name array behind `NameOf` expand the same list, which keeps value and position equal. New
 * entries must go in at their place in name order, and each one shifts the values after it, so a
 * number kept outside the running program would come to mean another table; the name does not
 * change.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The catalogue: every master table, in the order of the names, with its record type.
//   KEYED   rows are stored in ascending order of a unique key column, and searched by it
//   PLAIN   rows are stored in the order in which they were written
//   SEATED  the file is split into seats, each stored under the table's name followed by the seat's number
// clang-format off
#define VL_MASTER_TABLES(KEYED, PLAIN, SEATED) \
  PLAIN(m_ability_panel, StructAbilityPanel) \
  KEYED(m_ability_panel_control, StructAbilityPanelControl, id) \
  KEYED(m_ability_panel_effect, StructAbilityPanelEffect, id) \
  PLAIN(m_ability_panel_lock, StructAbilityPanelLock) \
  KEYED(m_ability_panel_lock_condition, StructAbilityPanelLockCondition, id) \
  PLAIN(m_ability_panel_lucky, StructAbilityPanelLucky) \
  PLAIN(m_ability_panel_lucky_condition, StructAbilityPanelLuckyCondition) \
  KEYED(m_ability_panel_start_point, StructAbilityPanelStartPoint, ability_panel_id) \
  KEYED(m_achievement, StructAchievement, id) \
  PLAIN(m_achievement_reward, StructAchievementReward) \
  PLAIN(m_banner_extra, StructBannerExtra) \
  PLAIN(m_banner_pickup, StructBannerPickup) \
  PLAIN(m_battle_bonus, StructBattleBonus) \
  PLAIN(m_battle_bonus_effect, StructBattleBonusEffect) \
  KEYED(m_billing_apple, StructBillingApple, id) \
  KEYED(m_billing_google, StructBillingGoogle, id) \
  PLAIN(m_boost_turn, StructBoostTurn) \
  PLAIN(m_boost_turn_action, StructBoostTurnAction) \
  PLAIN(m_boost_turn_detail, StructBoostTurnDetail) \
  KEYED(m_boost_turn_effect, StructBoostTurnEffect, id) \
  KEYED(m_character, StructCharacter, id) \
  KEYED(m_character_element, StructCharacterElement, id) \
  KEYED(m_character_equipment_limit, StructCharacterEquipmentLimit, id) \
  KEYED(m_character_growth, StructCharacterGrowth, id) \
  KEYED(m_character_guest, StructCharacterGuest, id) \
  KEYED(m_character_job, StructCharacterJob, id) \
  KEYED(m_dynamis, StructDynamis, character_id) \
  KEYED(m_dynamis_deck_limit, StructDynamisDeckLimit, id) \
  PLAIN(m_dynamis_growth, StructDynamisGrowth) \
  KEYED(m_dynamis_guest, StructDynamisGuest, character_guest_id) \
  KEYED(m_effect, StructEffect, id) \
  KEYED(m_enemy, StructEnemy, id) \
  PLAIN(m_enemy_action, StructEnemyAction) \
  KEYED(m_enemy_action_control, StructEnemyActionControl, enemy_action_control_id) \
  PLAIN(m_enemy_drop_item, StructEnemyDropItem) \
  KEYED(m_enemy_element, StructEnemyElement, id) \
  KEYED(m_enemy_group, StructEnemyGroup, id) \
  KEYED(m_enemy_rage_type, StructEnemyRageType, id) \
  KEYED(m_enemy_skill, StructEnemySkill, id) \
  KEYED(m_equipment_accessory, StructEquipmentAccessory, id) \
  KEYED(m_equipment_armor, StructEquipmentArmor, id) \
  PLAIN(m_equipment_bonus, StructEquipmentBonus) \
  KEYED(m_equipment_make, StructEquipmentMake, id) \
  PLAIN(m_equipment_material, StructEquipmentMaterial) \
  KEYED(m_equipment_weapon, StructEquipmentWeapon, id) \
  KEYED(m_exp_pot, StructExpPot, id) \
  KEYED(m_expedition, StructExpedition, id) \
  PLAIN(m_expedition_return_reward, StructExpeditionReturnReward) \
  PLAIN(m_expedition_square, StructExpeditionSquare) \
  KEYED(m_expedition_square_info, StructExpeditionSquareInfo, id) \
  KEYED(m_expedition_square_pattern, StructExpeditionSquarePattern, id) \
  PLAIN(m_expedition_start_point, StructExpeditionStartPoint) \
  KEYED(m_gacha, StructGacha, id) \
  PLAIN(m_gacha_bonus, StructGachaBonus) \
  PLAIN(m_gacha_box, StructGachaBox) \
  PLAIN(m_gacha_detail, StructGachaDetail) \
  PLAIN(m_gacha_draw_rank, StructGachaDrawRank) \
  PLAIN(m_gacha_feature, StructGachaFeature) \
  PLAIN(m_gacha_tab, StructGachaTab) \
  KEYED(m_guardian, StructGuardian, id) \
  PLAIN(m_guardian_growth, StructGuardianGrowth) \
  PLAIN(m_guild_authority, StructGuildAuthority) \
  PLAIN(m_guild_guardian_enhance_lv, StructGuildGuardianEnhanceLv) \
  PLAIN(m_guild_lv, StructGuildLv) \
  KEYED(m_guild_phrase, StructGuildPhrase, id) \
  KEYED(m_guild_post, StructGuildPost, id) \
  PLAIN(m_guild_rank, StructGuildRank) \
  KEYED(m_guild_shop, StructGuildShop, id) \
  PLAIN(m_gvg, StructGvg) \
  PLAIN(m_gvg_beginner_rule, StructGvgBeginnerRule) \
  PLAIN(m_gvg_bp, StructGvgBp) \
  PLAIN(m_gvg_bp_reward, StructGvgBpReward) \
  KEYED(m_gvg_entry, StructGvgEntry, id) \
  PLAIN(m_gvg_field_rule, StructGvgFieldRule) \
  PLAIN(m_gvg_rank_participation_reward, StructGvgRankParticipationReward) \
  PLAIN(m_gvg_rank_rule, StructGvgRankRule) \
  PLAIN(m_gvg_rank_win_reward, StructGvgRankWinReward) \
  PLAIN(m_gvg_rule, StructGvgRule) \
  KEYED(m_help_main, StructHelpMain, id) \
  KEYED(m_help_sub, StructHelpSub, id) \
  KEYED(m_illust, StructIllust, id) \
  KEYED(m_illust_background, StructIllustBackground, scenario_bg_id) \
  PLAIN(m_information, StructInformation) \
  PLAIN(m_information_banner, StructInformationBanner) \
  KEYED(m_information_feed, StructInformationFeed, id) \
  KEYED(m_item, StructItem, id) \
  KEYED(m_item_ability_panel, StructItemAbilityPanel, id) \
  KEYED(m_item_guild_guardian, StructItemGuildGuardian, id) \
  KEYED(m_item_material, StructItemMaterial, id) \
  KEYED(m_item_sign, StructItemSign, id) \
  PLAIN(m_login_bonus, StructLoginBonus) \
  PLAIN(m_login_bonus_detail, StructLoginBonusDetail) \
  KEYED(m_quest, StructQuest, id) \
  PLAIN(m_quest_act, StructQuestAct) \
  PLAIN(m_quest_act_condition, StructQuestActCondition) \
  PLAIN(m_quest_act_map, StructQuestActMap) \
  KEYED(m_quest_chapter, StructQuestChapter, quest_id) \
  PLAIN(m_quest_condition, StructQuestCondition) \
  KEYED(m_quest_date, StructQuestDate, quest_chapter_id) \
  PLAIN(m_quest_drop_item, StructQuestDropItem) \
  PLAIN(m_quest_first_reward, StructQuestFirstReward) \
  KEYED(m_quest_memory_stone, StructQuestMemoryStone, quest_chapter_id) \
  PLAIN(m_quest_memory_stone_control, StructQuestMemoryStoneControl) \
  KEYED(m_quest_part, StructQuestPart, quest_chapter_id) \
  PLAIN(m_quest_sealed_box, StructQuestSealedBox) \
  PLAIN(m_quest_step_limit, StructQuestStepLimit) \
  KEYED(m_quest_top_img, StructQuestTopImg, id) \
  PLAIN(m_scenario_character_chat_talk, StructScenarioCharacterChatTalk) \
  KEYED(m_scenario_character_expedition, StructScenarioCharacterExpedition, id) \
  SEATED(m_scenario_character_expedition_talk, StructScenarioCharacterExpeditionTalk) \
  PLAIN(m_scenario_character_flavor, StructScenarioCharacterFlavor) \
  PLAIN(m_scenario_character_join_talk, StructScenarioCharacterJoinTalk) \
  KEYED(m_scenario_character_quest, StructScenarioCharacterQuest, id) \
  SEATED(m_scenario_character_quest_talk, StructScenarioCharacterQuestTalk) \
  KEYED(m_scenario_colabo, StructScenarioColabo, id) \
  SEATED(m_scenario_colabo_talk, StructScenarioColaboTalk) \
  KEYED(m_scenario_event, StructScenarioEvent, id) \
  SEATED(m_scenario_event_talk, StructScenarioEventTalk) \
  KEYED(m_scenario_guest, StructScenarioGuest, id) \
  KEYED(m_scenario_keyword, StructScenarioKeyword, id) \
  KEYED(m_scenario_limited, StructScenarioLimited, id) \
  SEATED(m_scenario_limited_talk, StructScenarioLimitedTalk) \
  PLAIN(m_scenario_login_talk, StructScenarioLoginTalk) \
  KEYED(m_scenario_main, StructScenarioMain, id) \
  SEATED(m_scenario_main_talk, StructScenarioMainTalk) \
  KEYED(m_scenario_request, StructScenarioRequest, id) \
  KEYED(m_scenario_request_expedition, StructScenarioRequestExpedition, id) \
  SEATED(m_scenario_request_expedition_talk, StructScenarioRequestExpeditionTalk) \
  KEYED(m_scenario_request_quest, StructScenarioRequestQuest, id) \
  SEATED(m_scenario_request_quest_talk, StructScenarioRequestQuestTalk) \
  SEATED(m_scenario_request_talk, StructScenarioRequestTalk) \
  PLAIN(m_scenario_town_bar_talk, StructScenarioTownBarTalk) \
  PLAIN(m_scenario_town_blacksmith_shop_talk, StructScenarioTownBlacksmithShopTalk) \
  PLAIN(m_scenario_town_equipment_shop_talk, StructScenarioTownEquipmentShopTalk) \
  PLAIN(m_scenario_town_item_shop_talk, StructScenarioTownItemShopTalk) \
  PLAIN(m_scenario_town_trade_shop_talk, StructScenarioTownTradeShopTalk) \
  KEYED(m_skill_gvg, StructSkillGvg, id) \
  PLAIN(m_skill_gvg_lv, StructSkillGvgLv) \
  KEYED(m_skill_gvg_passive, StructSkillGvgPassive, id) \
  PLAIN(m_skill_gvg_passive_lv, StructSkillGvgPassiveLv) \
  PLAIN(m_skill_gvg_status_ailment, StructSkillGvgStatusAilment) \
  KEYED(m_skill_quest, StructSkillQuest, id) \
  PLAIN(m_skill_quest_dynamis_effect, StructSkillQuestDynamisEffect) \
  KEYED(m_skill_quest_effect_detail, StructSkillQuestEffectDetail, id) \
  PLAIN(m_skill_quest_lv, StructSkillQuestLv) \
  KEYED(m_skill_quest_status_ailment, StructSkillQuestStatusAilment, id) \
  KEYED(m_stamp, StructStamp, id) \
  PLAIN(m_title, StructTitle) \
  KEYED(m_title_pic, StructTitlePic, id) \
  KEYED(m_town_bar, StructTownBar, id) \
  PLAIN(m_town_date, StructTownDate) \
  KEYED(m_town_equipment_shop, StructTownEquipmentShop, id) \
  KEYED(m_town_item_shop, StructTownItemShop, id) \
  KEYED(m_town_trade_shop, StructTownTradeShop, id) \
  KEYED(m_town_trade_shop_top, StructTownTradeShopTop, medal_id)
// clang-format on

namespace VL {

// A table's name is also the name of its file on the server.
enum class DBNames {
// One macro serves all three kinds, because the variadic part swallows whatever follows the name:
// the record type, and for `KEYED` the key column too. `KEYED(m_ability_panel_control,
// StructAbilityPanelControl, id)` thus leaves just `m_ability_panel_control,`. No entry sets a
// number, so values count up from 0: `m_ability_panel` is 0, `m_ability_panel_control` 1,
// `m_ability_panel_effect` 2. The comma after the last entry is legal in an enum. The macro is
// undefined again below so that it does not leak into the files that include this header.
#define VL_TABLE_NAME(name, ...) name,
  VL_MASTER_TABLES(VL_TABLE_NAME, VL_TABLE_NAME, VL_TABLE_NAME)
#undef VL_TABLE_NAME
};

// The last value plus one is the count, since the values start at 0 and have no gaps. This must
// name the last entry of the catalogue. A table put in before it is counted without a change here.
// One put in after it is not: the count stays too small, and the name array, which is sized by it,
// then has too many initialisers and does not compile. Removing the last entry also stops the
// build here until its new last name is written in.
inline constexpr std::size_t MASTER_TABLE_COUNT = static_cast<std::size_t>(DBNames::m_town_trade_shop_top) + 1;

// Casts each index from 0 up to the count to its table, so the result holds every table once, in
// name order. The vector is built anew on each call and belongs to the caller, who may filter or
// reorder it.
std::vector<DBNames> AllDBNames();
// Indexes the name array with the table's value. The view points at a string literal, so it stays
// valid for the whole run and may be kept. A value cast from a number outside the catalogue throws
// `std::out_of_range` instead of reading past the array.
std::string_view NameOf(DBNames table);
// The name with `.db` after it, as a new string: `m_item` gives `m_item.db`. It goes through
// `NameOf`, so a value outside the catalogue throws here too. The kind of table makes no
// difference; a `SEATED` one has a single file name like the others, without a seat number.
std::string FileNameOf(DBNames table);
// The reverse of `NameOf`, by binary search. The match is exact and minds the case, and any other
// text, the empty one included, gives `nullopt`, so names from outside can be tried without
// checking them first. The suffix must be off: `m_item.db` sorts between `m_item` and
// `m_item_ability_panel`, so the search stops at the latter, finds it different and answers
// nothing. A mere beginning fails likewise: `m_quest_a` stops at `m_quest_act`.
std::optional<DBNames> FindDBName(std::string_view name);

}  // namespace VL
