/*
 * Follows the ids in every character, dynamis and enemy row of the sample game to the rows they
 * name. LoadSampleGame fills a new store for each test, and ExpectSkill and ExpectVisuals cover
 * the stretch from a skill to its levels and effects, which characters, dynamis and enemies share
 * in part. Some lookups give nullptr for a missing row and others throw, so the checks differ
 * accordingly.
 */
#include <gtest/gtest.h>

#include "master/ExStructs.h"
#include "tests/support/MasterRows.h"

// A dangling id in the sample game would only show when somebody happened to play that character or meet that enemy.
namespace VL {
namespace {

class SampleRows : public testing::Test {
 protected:
  SampleRows() { LoadSampleGame(master); }

  void ExpectVisuals(int detailID) {
    const auto* detail = master.GetSkillQuestEffectDetail_ID(detailID);
    // A failed ASSERT leaves only this helper; the calling test goes on to its next check.
    ASSERT_TRUE(detail) << detailID;
    for (const int effect : {detail->effect_id_1, detail->effect_id_2, detail->effect_id_3}) {
      // An id of 0 means that the slot has no effect, so only other values must lead to a row.
      EXPECT_TRUE(effect == 0 || master.GetEffect_ID(effect)) << effect;
    }
  }

  void ExpectSkill(int kind, int id) {
    if (kind == ESkillUseful::GVG) {
      EXPECT_TRUE(master.GetSkillGvg_ID(id) && master.GetSkillGvgLv_ID_LV(id, 1)) << id;
      return;
    }
    const auto* skill = master.GetSkillQuest_skillID(id);
    ASSERT_TRUE(skill) << id;
    // A missing level throws, so there may be no gap between 1 and max_lv. For the other kind
    // above, only level 1 is required.
    for (int level = 1; level <= skill->max_lv; ++level) EXPECT_NO_THROW(master.GetSkillQuestLv_skillID_LV(id, level));
    ExpectVisuals(skill->skill_quest_effect_detail_id);
  }

  DBManager master;
};

TEST_F(SampleRows, EveryCharacterCanFight) {
  for (const auto* character : master.All<DBNames::m_character>()) {
    SCOPED_TRACE(character->id);
    EXPECT_TRUE(master.GetIllust_ID(character->illust_id));
    EXPECT_TRUE(master.GetCharacterGrowth_ID(character->character_growth_id));
    EXPECT_TRUE(master.GetCharacterEquipmentLimit_ID(character->character_equipment_limit_id));
    EXPECT_TRUE(master.GetSkillGvgPassive_ID(character->skill_gvg_id));
    ASSERT_TRUE(ExStructCharacter::GetDefaultWeapon(*character));
    EXPECT_NO_THROW(
        master.GetSkillQuest_Attack(master.GetCharacterJob_ID(character->character_job_id)->weapon_attribute));
    ExpectSkill(character->skill_type_1, character->skill_effect_1);
    ExpectSkill(character->skill_type_2, character->skill_effect_2);
    // Holds in both directions: a dynamis row without a deck limit fails just as a deck limit
    // without a dynamis row does.
    EXPECT_EQ(master.GetDynamis_CharacterID(character->id) != nullptr, character->dynamis_deck_limit_id != 0);
  }
  for (const auto* dynamis : master.All<DBNames::m_dynamis>()) {
    EXPECT_FALSE(master.GetDynamisGrowth_ID(dynamis->dynamis_growth_id).empty());
    ExpectSkill(ToInt(ESkillUseful::QUEST), dynamis->dynamis_regular_skill_id);
    ExpectSkill(ToInt(ESkillUseful::QUEST), dynamis->quest_skill_id);
    ExpectSkill(ToInt(ESkillUseful::GVG), dynamis->gvg_skill_id);
  }
}

TEST_F(SampleRows, EveryEnemyCanAct) {
  for (const auto* enemy : master.GetEnemy()) {
    SCOPED_TRACE(enemy->id);
    EXPECT_TRUE(master.GetEnemyElement_ID(enemy->enemy_element_id));
    EXPECT_TRUE(enemy->rage_type == 0 || master.GetEnemyRageType_ID(enemy->rage_type));
    // At least one control row with ap 0 is required for each enemy; rows with a higher ap do not
    // count towards it.
    EXPECT_GT(std::ranges::count(master.GetEnemyActionControl_EnemyID(enemy->id), 0, &StructEnemyActionControl::ap), 0);
  }
  // Goes through the whole table, so controls that belong to no listed enemy are checked as well.
  for (const auto* control : master.All<DBNames::m_enemy_action_control>()) {
    EXPECT_FALSE(master.GetEnemyAction_ID(control->enemy_action_id).empty()) << control->enemy_action_id;
  }
  for (const auto* action : master.All<DBNames::m_enemy_action>()) {
    const auto* skill = master.GetEnemySkill_ID(action->enemy_skill_id);
    ASSERT_TRUE(skill) << action->enemy_skill_id;
    ExpectVisuals(skill->skill_quest_effect_detail_id);
  }
}

}  // namespace
}  // namespace VL
