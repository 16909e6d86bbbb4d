/*
 * Implements the named lookups as thin wrappers over the generic forms of `MasterData`. `Find` is
 * used where the table's key column identifies the row, `First` where it takes other columns or a
 * pair of them, and `Where` where several rows may match. Each wrapper fixes the table and the
 * column, so callers need to know neither. Results keep their stored order except for scene lines
 * and join talks, which are sorted by `no`. A missing row gives null or an empty list, and only
 * two of the quest skill lookups turn it into an exception.
 */
#include <fmt/format.h>

#include "base/IEnumerableExtention.h"
#include "master/MasterData.h"

namespace VL {
namespace {

using enum DBNames;

// Compared with `StructStamp::timing` in `GetStamps`; stamps with another timing are left out
// there.
constexpr int OWNED_FROM_START = 1;
// A quest condition of this kind hides its act until it is met.
constexpr int HIDES_ACT = 2;

// Works for any record with a `no` column, so the scene lines and the join talk share it.
template <class Line>
Rows<Line> SortedByNo(const Rows<Line>& lines) {
  // The lines are shown one after another, so their order matters and must not hang on how the
  // file was written: rows stored with `no` 3, 1, 2 come out as 1, 2, 3. The stored table itself
  // is const and stays as it was.
  return OrderByNum(lines, &Line::no);
}

}  // namespace

// The common path of the talk lookups that take a seat. It filters first and sorts after, so only
// the lines of one scene are sorted and not the whole seat.
Rows<SceneLine> MasterData::LinesOf(DBNames table, int scenarioID, int seatNo) const {
  // `seatNo` becomes a filled optional here, so even 0 asks for a seat and never for the table as
  // a whole. The cast is unchecked: `table` must be one whose rows are decoded as `SceneLine`, so
  // passing any other table would read its rows as the wrong type.
  const auto& seat = static_cast<const MasterTable<SceneLine>&>(Decoded(table, seatNo));
  // A scene without lines in this seat gives an empty list, which sorts to an empty list.
  return SortedByNo(seat.Where({{&SceneLine::scenario_id, scenarioID}}));
}

// Typical of the lookups by key: the table is fixed as a template argument, which also fixes the
// record type, and the argument is compared with the column that `TableTraits` names as `KEY`. An
// unknown id gives null, while a table that is not loaded throws.
const StructCharacter* MasterData::GetCharacter_ID(int characterID) const { return Find<m_character>(characterID); }

const StructCharacterElement* MasterData::GetCharacterElement_ID(int id) const { return Find<m_character_element>(id); }

const StructCharacterJob* MasterData::GetCharacterJob_ID(int characterJobID) const {
  return Find<m_character_job>(characterJobID);
}

Rows<StructCharacterJob> MasterData::GetCharacterJob_All() const { return All<m_character_job>(); }

const StructCharacterEquipmentLimit* MasterData::GetCharacterEquipmentLimit_ID(int limitID) const {
  return Find<m_character_equipment_limit>(limitID);
}

const StructCharacterGrowth* MasterData::GetCharacterGrowth_ID(int id) const { return Find<m_character_growth>(id); }

const StructCharacterGuest* MasterData::GetCharacterGuest_ID(int id) const { return Find<m_character_guest>(id); }

const StructDynamis* MasterData::GetDynamis_CharacterID(int characterID) const { return Find<m_dynamis>(characterID); }

const StructDynamisDeckLimit* MasterData::GetDynamisDeckLimit_ID(int id) const {
  return Find<m_dynamis_deck_limit>(id);
}

// The growth id is shared by a set of rows, so this filters on the column instead of searching by
// key. The caller gets the set in the order of the file and must not expect null for an unknown
// id.
Rows<StructDynamisGrowth> MasterData::GetDynamisGrowth_ID(int id) const {
  return Where<m_dynamis_growth>({{&StructDynamisGrowth::dynamis_growth_id, id}});
}

// The id of the character guest goes straight into the key search of this table, so no row of the
// character guest table is read on the way.
const StructDynamisGuest* MasterData::GetDynamisGuest_CharacterGuestID(int characterGuestID) const {
  return Find<m_dynamis_guest>(characterGuestID);
}

const StructEffect* MasterData::GetEffect_ID(int id) const { return Find<m_effect>(id); }

const StructIllust* MasterData::GetIllust_ID(int illustID) const { return Find<m_illust>(illustID); }

const StructIllustBackground* MasterData::GetIllustBackground_ID(int illustID) const {
  return Find<m_illust_background>(illustID);
}

const StructAbilityPanelControl* MasterData::GetAbilityPanelControl_ID(int id) const {
  return Find<m_ability_panel_control>(id);
}

const StructAbilityPanelStartPoint* MasterData::GetAbilityPanelStartPoint_ID(int id) const {
  return Find<m_ability_panel_start_point>(id);
}

// `Find` would give a single row of the panel; the filter collects all rows that carry its id.
Rows<StructAbilityPanel> MasterData::GetAbilityPanel_ID(int abilityPanelID) const {
  return Where<m_ability_panel>({{&StructAbilityPanel::ability_panel_id, abilityPanelID}});
}

const StructAbilityPanelEffect* MasterData::GetAbilityPanelEffect_ID(int effectID) const {
  return Find<m_ability_panel_effect>(effectID);
}

// One lock id may stand on several rows, and all of them are returned. How they combine is left to
// the caller.
Rows<StructAbilityPanelLock> MasterData::GetAbilityPanelLock_ID(int abilityPanelLockID) const {
  return Where<m_ability_panel_lock>({{&StructAbilityPanelLock::ability_panel_lock_id, abilityPanelLockID}});
}

const StructAbilityPanelLockCondition* MasterData::GetAbilityPanelLockCondition_ID(int conditionID) const {
  return Find<m_ability_panel_lock_condition>(conditionID);
}

// The scene lookups by id each read a table of their own, so a scenario id means something only
// together with its kind. The same number asked of two kinds can give two unrelated rows, or one
// row and a null.
const StructScenarioMain* MasterData::GetScenarioMain_ID(int scenarioID) const {
  return Find<m_scenario_main>(scenarioID);
}

const StructScenarioLimited* MasterData::GetScenarioLimited_ID(int scenarioID) const {
  return Find<m_scenario_limited>(scenarioID);
}

const StructScenarioRequestQuest* MasterData::GetScenarioRequestQuest_ID(int scenarioID) const {
  return Find<m_scenario_request_quest>(scenarioID);
}

const StructScenarioCharacterQuest* MasterData::GetScenarioCharacterQuest_ID(int scenarioID) const {
  return Find<m_scenario_character_quest>(scenarioID);
}

const StructScenarioEvent* MasterData::GetScenarioEvent_ID(int scenarioID) const {
  return Find<m_scenario_event>(scenarioID);
}

const StructScenarioColabo* MasterData::GetScenarioColabo_ID(int scenarioID) const {
  return Find<m_scenario_colabo>(scenarioID);
}

const StructScenarioCharacterExpedition* MasterData::GetScenarioCharacterExpedition_ID(int scenarioID) const {
  return Find<m_scenario_character_expedition>(scenarioID);
}

const StructScenarioRequestExpedition* MasterData::GetScenarioRequestExpedition_ID(int scenarioID) const {
  return Find<m_scenario_request_expedition>(scenarioID);
}

// A quest may have several scenes, so these lookups filter on `quest_id`. An empty list is a
// normal answer for a quest that has none in this table.
Rows<StructScenarioMain> MasterData::GetScenarioMain_QuestID(int questID) const {
  return Where<m_scenario_main>({{&StructScenarioMain::quest_id, questID}});
}

Rows<StructScenarioLimited> MasterData::GetScenarioLimited_QuestID(int questID) const {
  return Where<m_scenario_limited>({{&StructScenarioLimited::quest_id, questID}});
}

Rows<StructScenarioEvent> MasterData::GetScenarioEvent_QuestID(int questID) const {
  return Where<m_scenario_event>({{&StructScenarioEvent::quest_id, questID}});
}

Rows<StructScenarioCharacterQuest> MasterData::GetScenarioCharacterQuest_QuestID(int questID) const {
  return Where<m_scenario_character_quest>({{&StructScenarioCharacterQuest::quest_id, questID}});
}

Rows<StructScenarioColabo> MasterData::GetScenarioColabo_QuestID(int questID) const {
  return Where<m_scenario_colabo>({{&StructScenarioColabo::quest_id, questID}});
}

Rows<StructScenarioRequestQuest> MasterData::GetScenarioRequestQuest_QuestID(int questID) const {
  return Where<m_scenario_request_quest>({{&StructScenarioRequestQuest::quest_id, questID}});
}

// Expedition scenes hang on `expedition_id` in place of a quest id, so the number passed must come
// from an expedition.
Rows<StructScenarioCharacterExpedition> MasterData::GetScenarioCharacterExpedition_ExpeditionID(
    int expeditionID) const {
  return Where<m_scenario_character_expedition>({{&StructScenarioCharacterExpedition::expedition_id, expeditionID}});
}

Rows<StructScenarioRequestExpedition> MasterData::GetScenarioRequestExpedition_ExpeditionID(int expeditionID) const {
  return Where<m_scenario_request_expedition>({{&StructScenarioRequestExpedition::expedition_id, expeditionID}});
}

// Each of these talk lookups differs only in the table it names. To add another kind, its rows
// must be decoded as `SceneLine` and its file must be split by seat, since `LinesOf` relies on
// both. Exceptions for an absent seat or a table that is not loaded pass through unchanged.
Rows<StructScenarioMainTalk> MasterData::GetScenarioMainTalk_ScenarioID(int scenarioID, int seatNo) const {
  return LinesOf(m_scenario_main_talk, scenarioID, seatNo);
}

Rows<StructScenarioLimitedTalk> MasterData::GetScenarioLimitedTalk_ScenarioID(int scenarioID, int seatNo) const {
  return LinesOf(m_scenario_limited_talk, scenarioID, seatNo);
}

Rows<StructScenarioEventTalk> MasterData::GetScenarioEventTalk_ScenarioID(int scenarioID, int seatNo) const {
  return LinesOf(m_scenario_event_talk, scenarioID, seatNo);
}

Rows<StructScenarioCharacterQuestTalk> MasterData::GetScenarioCharacterQuestTalk_ScenarioID(int scenarioID,
                                                                                            int seatNo) const {
  return LinesOf(m_scenario_character_quest_talk, scenarioID, seatNo);
}

Rows<StructScenarioColaboTalk> MasterData::GetScenarioColaboTalk_ScenarioID(int scenarioID, int seatNo) const {
  return LinesOf(m_scenario_colabo_talk, scenarioID, seatNo);
}

Rows<StructScenarioRequestQuestTalk> MasterData::GetScenarioRequestQuestTalk_ScenarioID(int scenarioID,
                                                                                        int seatNo) const {
  return LinesOf(m_scenario_request_quest_talk, scenarioID, seatNo);
}

Rows<StructScenarioCharacterExpeditionTalk> MasterData::GetScenarioCharacterExpeditionTalk_ScenarioID(
    int scenarioID, int seatNo) const {
  return LinesOf(m_scenario_character_expedition_talk, scenarioID, seatNo);
}

Rows<StructScenarioRequestExpeditionTalk> MasterData::GetScenarioRequestExpeditionTalk_ScenarioID(int scenarioID,
                                                                                                  int seatNo) const {
  return LinesOf(m_scenario_request_expedition_talk, scenarioID, seatNo);
}

// Takes its lines from the request talk table, which is separate from the request quest talk and
// the request expedition talk above.
Rows<StructScenarioRequestTalk> MasterData::GetScenarioRequestTalk_ScenarioID(int scenarioID, int seatNo) const {
  return LinesOf(m_scenario_request_talk, scenarioID, seatNo);
}

const StructScenarioKeyword* MasterData::GetScenarioKeyword_ID(int keywordID) const {
  return Find<m_scenario_keyword>(keywordID);
}

// Goes through `Where` and not `LinesOf`, because this table is read without a seat and filtered
// by `character_id`. It sorts by `no` itself, a step that `LinesOf` does for the others.
Rows<StructScenarioCharacterJoinTalk> MasterData::GetScenarioCharacterJoinTalk_CharacterID(int characterID) const {
  return SortedByNo(
      Where<m_scenario_character_join_talk>({{&StructScenarioCharacterJoinTalk::character_id, characterID}}));
}

const StructScenarioGuest* MasterData::GetScenarioGuest_ID(int id) const { return Find<m_scenario_guest>(id); }

const StructScenarioRequest* MasterData::GetScenarioRequest_ID(int id) const { return Find<m_scenario_request>(id); }

// Calls the key search with a column other than the table's key, which `Find` cannot do. The
// search relies on ascending order, so a file whose bar ids do not ascend could miss a row that
// exists. `First` with the same column would not depend on the order.
const StructScenarioRequest* MasterData::GetScenarioRequest_BarID(int barID) const {
  return Table<m_scenario_request>().FindByKey(&StructScenarioRequest::town_bar_id, barID);
}

// These lists return pointers to all rows of the table and not copies of them. The list itself is
// built on each call, so a caller that loops should keep it instead of asking again for every
// step.
Rows<StructScenarioMain> MasterData::GetScenarioMain() const { return All<m_scenario_main>(); }

Rows<StructScenarioLimited> MasterData::GetScenarioLimited() const { return All<m_scenario_limited>(); }

Rows<StructScenarioEvent> MasterData::GetScenarioEvent() const { return All<m_scenario_event>(); }

Rows<StructScenarioCharacterQuest> MasterData::GetScenarioCharacterQuest() const {
  return All<m_scenario_character_quest>();
}

Rows<StructScenarioColabo> MasterData::GetScenarioColabo() const { return All<m_scenario_colabo>(); }

Rows<StructScenarioRequest> MasterData::GetScenarioRequest() const { return All<m_scenario_request>(); }

Rows<StructScenarioCharacterExpedition> MasterData::GetScenarioCharacterExpedition() const {
  return All<m_scenario_character_expedition>();
}

Rows<StructScenarioRequestExpedition> MasterData::GetScenarioRequestExpedition() const {
  return All<m_scenario_request_expedition>();
}

const StructQuestDate* MasterData::GetQuestDate_ChapterID(int id) const { return Find<m_quest_date>(id); }

const StructQuest* MasterData::GetQuest_ID(int id) const { return Find<m_quest>(id); }

// Gives the quests of the chapter through the `quest_chapter_id` that each quest row carries,
// without reading the chapter table.
Rows<StructQuest> MasterData::GetQuest_ChapterID(int chapterID) const {
  return Where<m_quest>({{&StructQuest::quest_chapter_id, chapterID}});
}

const StructQuestPart* MasterData::GetQuestPart_ChapterID(int chapterID) const { return Find<m_quest_part>(chapterID); }

// The key search matches the quest id against the table's key, while the lookup below filters the
// same table on `quest_chapter_id`. The two ids are not interchangeable: one call leads to a
// single row, the other to every row of the chapter.
const StructQuestChapter* MasterData::GetQuestChapter_QuestID(int questID) const {
  return Find<m_quest_chapter>(questID);
}

Rows<StructQuestChapter> MasterData::GetQuestChapter_ChapterID(int chapterID) const {
  return Where<m_quest_chapter>({{&StructQuestChapter::quest_chapter_id, chapterID}});
}

Rows<StructQuestChapter> MasterData::GetQuestChapter() const { return All<m_quest_chapter>(); }

// Builds a new list for each call. A caller that goes through many quests can take the decoded
// table from the overload below and search it directly.
Rows<StructQuestAct> MasterData::GetQuestAct_QuestID(int questID) const {
  return Where<m_quest_act>({{&StructQuestAct::quest_id, questID}});
}

// Hands out the table itself, so nothing is filtered or collected here. A table that is not loaded
// throws at this call and not at the later search.
const MasterTable<StructQuestAct>& MasterData::GetQuestAct() const { return Table<m_quest_act>(); }

// The step is not an argument: the caller passes `step_id` to its own search on the returned
// table.
const MasterTable<StructQuestActMap>& MasterData::GetQuestActMap_StepID() const { return Table<m_quest_act_map>(); }

// Filters on the map and not on the step, so the rows may belong to different steps.
Rows<StructQuestActMap> MasterData::GetQuestActMap_MapID(int mapID) const {
  return Where<m_quest_act_map>({{&StructQuestActMap::map_id, mapID}});
}

Rows<StructQuestActCondition> MasterData::GetQuestActCondition_QuestID(int questID) const {
  return Where<m_quest_act_condition>({{&StructQuestActCondition::quest_id, questID}});
}

// Returns the conditions of the quest whatever their kind, including those that hide an act. The
// caller has to look at `condition_id` to tell them apart.
Rows<StructQuestCondition> MasterData::GetQuestCondition_QuestID(int questID) const {
  return Where<m_quest_condition>({{&StructQuestCondition::quest_id, questID}});
}

Rows<StructQuestCondition> MasterData::GetQuestCondition_CharacterID(int characterID, int characterLv) const {
  Rows<StructQuestCondition> met;
  // Four columns must match together: the kind that hides an act, a condition on an id, the
  // setting for a specific target, and the character as that target. `target_id` has to be read
  // together with `condition_type`, as the same number under another type would not mean a
  // character. The enum values go through `ToInt` because the columns hold plain integers.
  for (const StructQuestCondition* row :
       Where<m_quest_condition>({{&StructQuestCondition::condition_id, HIDES_ACT},
                                 {&StructQuestCondition::condition_type, ToInt(EQuestCondition::ID)},
                                 {&StructQuestCondition::condition_setting, ToInt(EQuestConditionType::SPECIFIC)},
                                 {&StructQuestCondition::target_id, characterID}})) {
    if (row->character_level >= characterLv) met.push_back(row);
  }
  return met;
}

Rows<StructQuestTopImg> MasterData::GetQuestTopImage_Type(int type) const {
  return Where<m_quest_top_img>({{&StructQuestTopImg::quest_type, type}});
}

// A quest may have more than one first reward, so all its rows are returned and an empty list
// means that it has none.
Rows<StructQuestFirstReward> MasterData::GetQuestFirstReward_ID(int questID) const {
  return Where<m_quest_first_reward>({{&StructQuestFirstReward::quest_id, questID}});
}

// Normal attacks are found by what they are, not by a skill id: the category must be the normal
// attack and the first effect element must equal the attribute. If two rows fit, the one stored
// first is used.
const StructSkillQuest* MasterData::GetSkillQuest_Attack(int attribute) const {
  const auto* row = First<m_skill_quest>({{&StructSkillQuest::category, ToInt(EQuestSkillCategory::NORMAL_ATTACK)},
                                          {&StructSkillQuest::effect_element_1, attribute}});
  // A missing row is treated as broken data, so callers may use the result without a null check.
  // For attribute 3 the message reads "no normal attack for attribute 3.".
  if (!row) throw MasterDataError(fmt::format("no normal attack for attribute {}.", attribute));
  return row;
}

const StructSkillQuest* MasterData::GetSkillQuest_skillID(int skillID) const { return Find<m_skill_quest>(skillID); }

// A level row is identified by the skill and the level together, so `Find` with its single key
// would not do. With skill 10 at levels 1 to 5, asking for level 5 gives that row, and asking for
// level 6 gives null: the level is not lowered to the highest one stored.
const StructSkillQuestLv* MasterData::FindSkillQuestLv_skillID_LV(int skillID, int skillLV) const {
  return First<m_skill_quest_lv>(
      {{&StructSkillQuestLv::skill_quest_id, skillID}, {&StructSkillQuestLv::level, skillLV}});
}

// Wraps the lookup above, so both share one search and differ only in how they answer a missing
// row. Use this one where the level must exist; for skill 10 at level 6 it would throw
// "skillID:10, skillLV:6 not found.".
const StructSkillQuestLv* MasterData::GetSkillQuestLv_skillID_LV(int skillID, int skillLV) const {
  const auto* row = FindSkillQuestLv_skillID_LV(skillID, skillLV);
  if (!row) throw MasterDataError(fmt::format("skillID:{}, skillLV:{} not found.", skillID, skillLV));
  return row;
}

const StructSkillQuestStatusAilment* MasterData::GetSkillQuestStatusAilment_ID(int id) const {
  return Find<m_skill_quest_status_ailment>(id);
}

const StructSkillQuestEffectDetail* MasterData::GetSkillQuestEffectDetail_ID(int id) const {
  return Find<m_skill_quest_effect_detail>(id);
}

const StructQuestMemoryStone* MasterData::GetQuestMemoryStone_ChapterID(int chapterID) const {
  return Find<m_quest_memory_stone>(chapterID);
}

// Filters on `id` instead of using `Find`, so that every row with this id is returned and not just
// one.
Rows<StructQuestMemoryStoneControl> MasterData::GetQuestMemoryStoneControl_ID(int id) const {
  return Where<m_quest_memory_stone_control>({{&StructQuestMemoryStoneControl::id, id}});
}

const StructEnemyGroup* MasterData::GetEnemyGroup_ID(int enemyGroupID) const {
  return Find<m_enemy_group>(enemyGroupID);
}

Rows<StructEnemy> MasterData::GetEnemy() const { return All<m_enemy>(); }

const StructEnemy* MasterData::GetEnemy_ID(int enemyID) const { return Find<m_enemy>(enemyID); }

const StructEnemyElement* MasterData::GetEnemyElement_ID(int enemyElementID) const {
  return Find<m_enemy_element>(enemyElementID);
}

const StructEnemyRageType* MasterData::GetEnemyRageType_ID(int id) const { return Find<m_enemy_rage_type>(id); }

// Filters on the enemy's own id, whereas the action lookup below filters on `enemy_action_id`. An
// enemy id passed to that one would select unrelated rows.
Rows<StructEnemyActionControl> MasterData::GetEnemyActionControl_EnemyID(int enemyID) const {
  return Where<m_enemy_action_control>({{&StructEnemyActionControl::enemy_id, enemyID}});
}

Rows<StructEnemyAction> MasterData::GetEnemyAction_ID(int enemyActionID) const {
  return Where<m_enemy_action>({{&StructEnemyAction::enemy_action_id, enemyActionID}});
}

const StructEnemySkill* MasterData::GetEnemySkill_ID(int enemySkillID) const {
  return Find<m_enemy_skill>(enemySkillID);
}

// The rows are the possible drops as stored; nothing is drawn or weighed here.
Rows<StructQuestDropItem> MasterData::GetDropItem_QuestID(int questID) const {
  return Where<m_quest_drop_item>({{&StructQuestDropItem::quest_id, questID}});
}

// This and the next two lookups each filter a different table on its own id column. None of them
// follows a link to the next, so the caller must take the fitting id from one result before it
// asks for another.
Rows<StructBoostTurn> MasterData::GetBoostTurn_ID(int boostID) const {
  return Where<m_boost_turn>({{&StructBoostTurn::boost_turn_id, boostID}});
}

Rows<StructBoostTurnDetail> MasterData::GetBoostTurnDetail_ID(int boostDetailID) const {
  return Where<m_boost_turn_detail>({{&StructBoostTurnDetail::boost_turn_detail_id, boostDetailID}});
}

Rows<StructBoostTurnAction> MasterData::GetBoostTurnAction_ID(int boostActionID) const {
  return Where<m_boost_turn_action>({{&StructBoostTurnAction::boost_turn_action_id, boostActionID}});
}

const StructBoostTurnEffect* MasterData::GetBoostTurnEffect_ID(int id) const { return Find<m_boost_turn_effect>(id); }

const StructItem* MasterData::GetItem_ID(int id) const { return Find<m_item>(id); }

const StructItemMaterial* MasterData::GetItemMaterial_ID(int id) const { return Find<m_item_material>(id); }

const StructItemSign* MasterData::GetItemSign_ID(int id) const { return Find<m_item_sign>(id); }

const StructItemAbilityPanel* MasterData::GetItemAbilityPanel_ID(int id) const {
  return Find<m_item_ability_panel>(id);
}

const StructItemGuildGuardian* MasterData::GetItemGuildGuardian_ID(int id) const {
  return Find<m_item_guild_guardian>(id);
}

const StructGvgEntry* MasterData::GetGvgEntry_ID(int id) const { return Find<m_gvg_entry>(id); }

Rows<StructGvgEntry> MasterData::GetGvgEntry() const { return All<m_gvg_entry>(); }

const StructGuardian* MasterData::GetGuardian_ID(int id) const { return Find<m_guardian>(id); }

const StructSkillGvg* MasterData::GetSkillGvg_ID(int skillID) const { return Find<m_skill_gvg>(skillID); }

// Null when the skill has no row for exactly this level. It does not throw as its quest
// counterpart does, so the caller decides what a missing level means.
const StructSkillGvgLv* MasterData::GetSkillGvgLv_ID_LV(int skillID, int skillLV) const {
  return First<m_skill_gvg_lv>({{&StructSkillGvgLv::skill_gvg_id, skillID}, {&StructSkillGvgLv::level, skillLV}});
}

const StructSkillGvgPassive* MasterData::GetSkillGvgPassive_ID(int skillID) const {
  return Find<m_skill_gvg_passive>(skillID);
}

// Filters on `skill_gvg_passive_id`, so the id must be that of a passive skill and not one meant
// for `GetSkillGvg_ID`.
const StructSkillGvgPassiveLv* MasterData::GetSkillGvgPassiveLv_ID_LV(int skillID, int skillLV) const {
  return First<m_skill_gvg_passive_lv>(
      {{&StructSkillGvgPassiveLv::skill_gvg_passive_id, skillID}, {&StructSkillGvgPassiveLv::level, skillLV}});
}

Rows<StructGuildPhrase> MasterData::GetGuildPhrase() const { return All<m_guild_phrase>(); }

const StructGuildPost* MasterData::GetGuildPost_ID(int postID) const { return Find<m_guild_post>(postID); }

const StructGuildShop* MasterData::GetGuildShop_ID(int postID) const { return Find<m_guild_shop>(postID); }

// A post may have several authority rows, so an empty list, and not null, stands for a post
// without any.
Rows<StructGuildAuthority> MasterData::GetGuildAuthority_ID(int postID) const {
  return Where<m_guild_authority>({{&StructGuildAuthority::post_id, postID}});
}

Rows<StructEquipmentWeapon> MasterData::GetEquipmentWeapon() const { return All<m_equipment_weapon>(); }

const StructEquipmentWeapon* MasterData::GetEquipmentWeapon_ID(int id) const { return Find<m_equipment_weapon>(id); }

Rows<StructEquipmentArmor> MasterData::GetEquipmentArmor() const { return All<m_equipment_armor>(); }

const StructEquipmentArmor* MasterData::GetEquipmentArmor_ID(int id) const { return Find<m_equipment_armor>(id); }

Rows<StructEquipmentAccessory> MasterData::GetEquipmentAccessory() const { return All<m_equipment_accessory>(); }

const StructEquipmentAccessory* MasterData::GetEquipmentAccessory_ID(int id) const {
  return Find<m_equipment_accessory>(id);
}

// A bonus id may cover several rows, and the caller receives them all in stored order.
Rows<StructEquipmentBonus> MasterData::GetEquipmentBonus_ID(int id) const {
  return Where<m_equipment_bonus>({{&StructEquipmentBonus::equipment_bonus_id, id}});
}

// Names the `id` column outright instead of going through the table's key, so it stays right
// whatever `KEY` is for this table and however the rows are ordered. If an id were repeated, the
// row stored first would win.
const StructEquipmentMake* MasterData::GetEquipmentMake_ID(int id) const {
  return First<m_equipment_make>({{&StructEquipmentMake::id, id}});
}

// Finds the recipe from the finished piece. The position has to match too, since the id alone
// could fit a row for another position; if no row fits both, the answer is null.
const StructEquipmentMake* MasterData::GetEquipmentMake_EquipmentID(int equipmentID, int position) const {
  return First<m_equipment_make>(
      {{&StructEquipmentMake::equipment_id, equipmentID}, {&StructEquipmentMake::equipment_position, position}});
}

// Lists what one recipe needs. The lookup below reads the same table from the other side and lists
// the rows in which a given material is used.
Rows<StructEquipmentMaterial> MasterData::GetEquipmentMaterial_MakeID(int id) const {
  return Where<m_equipment_material>({{&StructEquipmentMaterial::equipment_make_id, id}});
}

Rows<StructEquipmentMaterial> MasterData::GetEquipmentMaterial_MaketerialID(int id) const {
  return Where<m_equipment_material>({{&StructEquipmentMaterial::material_id, id}});
}

// Several rows may share one town date id, so the caller has to choose among them. No date is
// compared here.
Rows<StructTownDate> MasterData::GetTownDate_ID(int id) const {
  return Where<m_town_date>({{&StructTownDate::town_date_id, id}});
}

const StructTownEquipmentShop* MasterData::GetTownEquipmentShop_ID(int id) const {
  return Find<m_town_equipment_shop>(id);
}

const StructTownItemShop* MasterData::GetTownItemShop_ID(int id) const { return Find<m_town_item_shop>(id); }

const StructTownBar* MasterData::GetTownBar_ID(int id) const { return Find<m_town_bar>(id); }

// Searches by the medal, which goes into the key search of this table. The next lookup takes an
// `id` for a different table, so a medal id must not be passed to it.
const StructTownTradeShopTop* MasterData::GetTownTradeShopTop_medalID(int medalID) const {
  return Find<m_town_trade_shop_top>(medalID);
}

const StructTownTradeShop* MasterData::GetTownTradeShopTop_ID(int id) const { return Find<m_town_trade_shop>(id); }

// The shop talks are returned whole and unsorted, and a caller that wants one line has to pick it.
Rows<StructScenarioTownEquipmentShopTalk> MasterData::GetTownEquipmentShopTalk_All() const {
  return All<m_scenario_town_equipment_shop_talk>();
}

Rows<StructScenarioTownItemShopTalk> MasterData::GetTownItemShopTalk_All() const {
  return All<m_scenario_town_item_shop_talk>();
}

Rows<StructScenarioTownBlacksmithShopTalk> MasterData::GetTownBlacksmithShopTalk_All() const {
  return All<m_scenario_town_blacksmith_shop_talk>();
}

Rows<StructScenarioTownBarTalk> MasterData::GetTownBarTalk_All() const { return All<m_scenario_town_bar_talk>(); }

Rows<StructScenarioTownTradeShopTalk> MasterData::GetTownTradeShopTalk_All() const {
  return All<m_scenario_town_trade_shop_talk>();
}

// Matches the type first and the id second, though their order makes no difference to the result.
// Both are needed: title 4 of type 1 is not found when asked for as type 2.
const StructTitle* MasterData::GetTitle_ID(int titleType, int titleID) const {
  return First<m_title>({{&StructTitle::title_type, titleType}, {&StructTitle::id, titleID}});
}

// Keeps the rows whose `timing` is 1 and drops the others, so this list cannot be used to look up
// any stamp by its id.
Rows<StructStamp> MasterData::GetStamps() const { return Where<m_stamp>({{&StructStamp::timing, OWNED_FROM_START}}); }

const StructExpedition* MasterData::GetExpedition_ID(int id) const { return Find<m_expedition>(id); }

Rows<StructExpeditionSquare> MasterData::GetExpeditionSquare_ID(int id) const {
  return Where<m_expedition_square>({{&StructExpeditionSquare::expedition_id, id}});
}

const StructExpeditionSquarePattern* MasterData::GetExpeditionSquarePattern_ID(int id) const {
  return Find<m_expedition_square_pattern>(id);
}

const StructExpeditionSquareInfo* MasterData::GetExpeditionSquareInfo_ID(int id) const {
  return Find<m_expedition_square_info>(id);
}

// Takes the expedition's id, unlike the return reward lookup below, which filters on
// `return_reward_id`. Both parameters are called `id`, so take care which number is passed.
Rows<StructExpeditionStartPoint> MasterData::GetExpeditionStartPoint_ID(int id) const {
  return Where<m_expedition_start_point>({{&StructExpeditionStartPoint::expedition_id, id}});
}

Rows<StructExpeditionReturnReward> MasterData::GetExpeditionReturnReward_ID(int id) const {
  return Where<m_expedition_return_reward>({{&StructExpeditionReturnReward::return_reward_id, id}});
}

const StructExpPot* MasterData::GetExpPots(int id) const { return Find<m_exp_pot>(id); }

const StructInformationFeed* MasterData::GetInformationFeed_ID(int id) const { return Find<m_information_feed>(id); }

const StructAchievement* MasterData::GetAchievement_ID(int id) const { return Find<m_achievement>(id); }

Rows<StructAchievement> MasterData::GetAchievement_Category(int category) const {
  return Where<m_achievement>({{&StructAchievement::category, category}});
}

// One achievement may give several rewards, each in a row of its own, so the caller must go
// through the whole list.
Rows<StructAchievementReward> MasterData::GetAchievementReward_ID(int achievementID) const {
  return Where<m_achievement_reward>({{&StructAchievementReward::achievement_id, achievementID}});
}

// Needs both the bonus and the day. With bonus 3 and day index 2, rows of bonus 3 for other days
// are left out, and a day without rewards gives an empty list.
Rows<StructLoginBonusDetail> MasterData::GetLoginBonusDetail(int loginBonusID, int daysIndex) const {
  return Where<m_login_bonus_detail>(
      {{&StructLoginBonusDetail::login_bonus_id, loginBonusID}, {&StructLoginBonusDetail::days_index, daysIndex}});
}

// Returns every row with this `id` and not the first one, so the caller must not assume that a
// login bonus is a single row.
Rows<StructLoginBonus> MasterData::GetLoginBonus(int id) const {
  return Where<m_login_bonus>({{&StructLoginBonus::id, id}});
}

// Filters on the character without sorting, so the order is that of the file. If an order by `no`
// is ever needed, it has to be added as in the join talk.
Rows<StructScenarioCharacterChatTalk> MasterData::GetCharacterChatTalks(int characterID) const {
  return Where<m_scenario_character_chat_talk>({{&StructScenarioCharacterChatTalk::character_id, characterID}});
}

Rows<StructScenarioLoginTalk> MasterData::GetScenarioLoginTalks(int id) const {
  return Where<m_scenario_login_talk>({{&StructScenarioLoginTalk::id, id}});
}

// All rows of the character are returned, and an unknown character gives an empty list.
Rows<StructScenarioCharacterFlavor> MasterData::GetScenarioCharacterFlavors(int characterID) const {
  return Where<m_scenario_character_flavor>({{&StructScenarioCharacterFlavor::character_id, characterID}});
}

// The two stores have separate tables and record types, so the caller has to choose the one for
// its platform.
Rows<StructBillingGoogle> MasterData::GetBillingGoogle() const { return All<m_billing_google>(); }

Rows<StructBillingApple> MasterData::GetBillingApple() const { return All<m_billing_apple>(); }

Rows<StructHelpMain> MasterData::GetHelpMain() const { return All<m_help_main>(); }

// Gives the entries below one main heading, linked through `help_main_id`. The order of the
// headings and of their entries is the stored one.
Rows<StructHelpSub> MasterData::GetHelpSub_MainID(int mainID) const {
  return Where<m_help_sub>({{&StructHelpSub::help_main_id, mainID}});
}

}  // namespace VL
