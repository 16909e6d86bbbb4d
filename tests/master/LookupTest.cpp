/*
 * Checks the table lookups and the formulas that work on rows, with tables filled from short JSON
 * lists. Lookups run on a bare MasterData. Formulas that need further rows, such as a character's
 * job or a skill's role, find the DBManager without being handed it, so one must exist before they
 * are called. Expected numbers sit on edges of rounding, order and range, so a small change in a
 * formula shows.
 */
#include <gmock/gmock.h>

#include "master/ExStructs.h"
#include "tests/support/MasterRows.h"

namespace VL {
namespace {

using enum DBNames;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Lookups, FindRowsByKeyAndByColumns) {
  MasterData data;
  // A table that was not loaded throws and names itself, while a row missing from a loaded table
  // gives nullptr, as for id 6 below.
  EXPECT_THAT([&] { data.GetAchievement_ID(1); }, ThrowsMessage<MasterDataError>(StrEq("not load => m_achievement")));
  // The rows are given out of order and with a negative id: matches come back by ascending id, 5
  // before 9, and -4 must be found as a signed key.
  SetRows(data, m_achievement, R"([{"id": 9, "category": 1}, {"id": -4, "category": 2}, {"id": 5, "category": 1}])");
  EXPECT_THAT(data.GetAchievement_Category(1), ElementsAre(data.GetAchievement_ID(5), data.GetAchievement_ID(9)));
  EXPECT_EQ(data.GetAchievement_ID(-4)->category, 2);
  EXPECT_EQ(data.GetAchievement_ID(6), nullptr);

  SetRows(data, m_title, R"([{"id": 1, "title_type": 2}])");
  EXPECT_NE(data.GetTitle_ID(2, 1), nullptr);
  EXPECT_EQ(data.GetTitle_ID(1, 1), nullptr);

  SetRows(data, m_skill_quest_lv, R"([{"skill_quest_id": 12, "level": 1}])");
  // A missing skill level throws with both numbers in the message instead of giving nullptr.
  EXPECT_THAT([&] { data.GetSkillQuestLv_skillID_LV(12, 3); },
              ThrowsMessage<MasterDataError>(StrEq("skillID:12, skillLV:3 not found.")));
}

// The lookups that search a table by another field than the one it is kept in order of.
TEST(Lookups, SecondSearchFieldsAndComparisons) {
  MasterData data;
  SetRows(data, m_scenario_request, R"([{"id": 1, "town_bar_id": 10}, {"id": 2, "town_bar_id": 20},
      {"id": 3, "town_bar_id": 30}])");
  EXPECT_EQ(data.GetScenarioRequest_BarID(30)->id, 3);
  EXPECT_EQ(data.GetScenarioRequest_ID(30), nullptr);
  EXPECT_EQ(data.GetScenarioRequest().size(), 3u);

  // Only the hiding conditions on that very character count, and a higher required level still qualifies.
  SetRows(data, m_quest_condition, R"({"columns": ["quest_id", "condition_id", "condition_type", "condition_setting",
      "target_id", "character_level"], "rows": [[1, 2, 1, 1, 7, 10], [2, 2, 1, 1, 7, 4], [3, 1, 1, 1, 7, 20],
      [4, 2, 2, 1, 7, 20], [5, 2, 1, 2, 7, 20], [6, 2, 1, 1, 8, 20], [7, 2, 1, 1, 7, 5]]})");
  std::vector<int> quests;
  // Asked for character 7 at level 5. Each dropped quest fails in one column: 2 by its level of 4,
  // 3 by condition_id, 4 by condition_type, 5 by condition_setting and 6 by target_id. Quest 7 is
  // the edge, with a level of exactly 5.
  for (const auto* row : data.GetQuestCondition_CharacterID(7, 5)) quests.push_back(row->quest_id);
  EXPECT_THAT(quests, ElementsAre(1, 7));

  SetRows(data, m_equipment_material, R"({"columns": ["equipment_make_id", "no", "material_id"],
      "rows": [[1, 1, 50], [1, 2, 51], [2, 1, 50]]})");
  // Pointers are compared, so both lookups must hand out the same rows and not copies.
  EXPECT_THAT(data.GetEquipmentMaterial_MaketerialID(50),
              ElementsAre(data.GetEquipmentMaterial_MakeID(1)[0], data.GetEquipmentMaterial_MakeID(2)[0]));

  SetRows(data, m_quest_act_map, R"([{"map_id": 1, "step_id": 100}, {"map_id": 1, "step_id": 101}])");
  EXPECT_EQ(data.GetQuestActMap_StepID().FindByKey(&StructQuestActMap::step_id, 101)->step_id, 101);
}

TEST(Lookups, LinesComeFromTheirSeatInOrder) {
  MasterData data;
  SetRows(data, m_scenario_event_talk, R"({"columns": ["seat_no", "scenario_id", "no", "message"],
      "rows": [[2, 7, 2, "b"], [2, 8, 1, "other scene"], [1, 7, 1, "other seat"], [2, 7, 1, "a"]]})");
  // Scenario 7 at seat 2 matches the first and last rows, which come back ordered by no. A seat
  // without lines throws rather than giving an empty list.
  const auto lines = data.GetScenarioEventTalk_ScenarioID(7, 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->message + lines[1]->message, "ab");
  EXPECT_THROW(data.GetScenarioEventTalk_ScenarioID(7, 3), MasterDataError);
}

TEST(Formulas, StatusesRoundInSinglePrecision) {
  // Levels 1 and 80 lie 79 steps apart. From 100 to 1000, level 2 adds 900 / 79, about 11.39, cut
  // to 11; a falling value also cuts its change, giving 989 and not 988. Level 100 runs on past
  // the maximum. With 0 to 3 and 0 to 689, single precision falls just short at level 80, so the
  // result is one lower.
  const std::array<int, 4> cases[] = {{7, 900, 1, 7},         {0, 3, 80, 2},       {0, 689, 80, 688},
                                      {100, 1000, 80, 1000},  {100, 1000, 2, 111}, {100, 1000, 40, 544},
                                      {100, 1000, 100, 1227}, {1000, 100, 2, 989}, {1000, 100, 80, 100}};
  for (const auto [min, max, level, status] : cases) EXPECT_EQ(ExStructCharacter::Calc(min, max, level), status);
}

TEST(Formulas, ExperienceCurve) {
  using namespace ExStructCharacterGrowth;
  const StructCharacterGrowth curve{1, 100, 150, 10};
  // With n as the level less one, the totals fit 100 * n + 10 * n^1.5, cut to whole numbers: 110,
  // then 228.28 as 228, and 900 + 270 for level 10.
  EXPECT_THAT((std::array{GetNextExp(curve, 1), GetNextExp(curve, 2), GetNextExp(curve, 3), GetNextExp(curve, 10)}),
              ElementsAre(0, 110, 228, 1170));
  // The result is a level: 227 is one short of what level 3 needs, and 228 reaches it. Beyond the
  // curve it stops one below the given cap, at 79 for 80 and 0 for 1.
  EXPECT_EQ(GetExpToNextLv(curve, 227, 80), 2);
  EXPECT_EQ(GetExpToNextLv(curve, 228, 80), 3);
  EXPECT_EQ(GetExpToNextLv(curve, 1e9f, 80), 79);
  EXPECT_EQ(GetExpToNextLv(curve, 1e9f, 1), 0);
  EXPECT_EQ(GetNextExp({1, 100, 900, 10}, 80), INT32_MAX);
}

TEST(Formulas, EquipmentBonusesGoToTheirWearers) {
  DBManager master;
  SetRows(master, m_character, R"([{"id": 5, "character_job_id": 101, "species": 2, "clan": 1, "sex_id": 3}])");
  struct Case {
    int category, value;
    bool toKnown, toUnknown;
  };
  // In category 1 the value is a character id and 0 admits everyone; in category 2 it is a job,
  // and 0 admits nobody. Category 99 has no rule and lets all through, even character 404, who has
  // no row.
  const Case cases[] = {{1, 0, true, true},    {1, 5, true, false},  {1, 6, false, false},
                        {2, 101, true, false}, {2, 0, false, false}, {3, 2, true, false},
                        {4, 2, false, false},  {5, 2, true, false},  {99, 7, true, true}};
  for (const Case& c : cases) {
    const StructEquipmentBonus bonus{
        .equipment_bonus_category = c.category, .equipment_bonus_value = c.value, .lv_cap = 30};
    EXPECT_EQ(ExStructEquipmentBonus::GetStatus(bonus, 5, 30).has_value(), c.toKnown) << c.category << ' ' << c.value;
    EXPECT_EQ(ExStructEquipmentBonus::GetStatus(bonus, 404, 30).has_value(), c.toUnknown)
        << c.category << ' ' << c.value;
    EXPECT_FALSE(ExStructEquipmentBonus::GetStatus(bonus, 5, 29));
  }

  auto sum = ExStructEquipmentAccessory::GetStatus(
      {.hp = 1, .defense = 2, .element_1 = 33, .element_value_1 = 7, .element_2 = 35, .element_value_2 = 50});
  // The sum is added to itself, so Add must cope with its argument changing underneath: 7 of Water
  // becomes 14. The 50 under element 35 does not appear in the sum.
  sum.Add(sum);
  EXPECT_EQ(sum, (EquipmentStatusParam{.HP = 2, .Defense = 4, .Water = 14}));
}

TEST(Formulas, ListFilters) {
  using namespace ExStructCharacter;
  DBManager master;
  SetRows(master, m_skill_gvg, R"([{"id": 8, "role": 2}])");
  // Skill 404 has no row, so the role can only come from the second slot, whose skill 8 has role
  // 2.
  const StructCharacter backRow{
      .rarity = 4, .skill_type_1 = 2, .skill_effect_1 = 404, .skill_type_2 = 2, .skill_effect_2 = 8};
  EXPECT_TRUE(IsRarityDicValue(backRow, {}));
  EXPECT_FALSE(IsRarityDicValue(backRow, {{4, false}, {5, true}}));
  EXPECT_TRUE(IsGvGRegulerDicValue(backRow, {{2, true}}));
  EXPECT_FALSE(IsGvGRegulerDicValue(backRow, {{1, true}, {2, false}, {3, true}}));
}

TEST(Formulas, BoardsAndMaps) {
  const StructAbilityPanel first{.panel_no = 1, .ability_panel_effect_id_9 = 42}, second{.panel_no = 2};
  EXPECT_EQ(ExStructAbilityPanel::Get({&first, &second, &second}, 1), &first);
  // Panel 2 is listed twice, and the lookup gives nothing rather than choosing one.
  EXPECT_EQ(ExStructAbilityPanel::Get({&first, &second, &second}, 2), nullptr);
  EXPECT_EQ(ExStructAbilityPanel::GetEffectID(first, 9), 42);
  EXPECT_EQ(ExStructAbilityPanel::GetEffectID(first, 10), 0);
  EXPECT_EQ(ExStructAbilityPanelEffect::GetCharaStatusIcon({.character_status = 41}, 1, 1),
            "Textures/common/status/quest_skill_1");

  const StructExpeditionSquare line{
      .square_no = 2, .expedition_square_pattern_id_5 = "3/7/12", .expedition_square_info_id_5 = 9};
  EXPECT_THAT(ExStructExpeditionSquare::GetPatternID({&line}, 5, 2), ElementsAre("3", "7", "12"));
  EXPECT_THAT(ExStructExpeditionSquare::GetPatternID({&line}, 4, 2), ElementsAre());
  EXPECT_EQ(ExStructExpeditionSquare::GetInfoID({&line}, 5, 2), 9);
  EXPECT_EQ(ExStructExpeditionSquare::GetInfoID({&line}, 6, 2), 0);
  EXPECT_EQ(ExStructExpeditionSquarePattern::GetSpeciesUp({1, 23, 150}, 3), 150.0f);
  EXPECT_EQ(ExStructExpeditionSquarePattern::GetSpeciesUp({1, 51, 150}, 31), 100.0f);
}

}  // namespace
}  // namespace VL
