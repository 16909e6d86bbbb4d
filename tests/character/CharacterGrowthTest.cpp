/*
 * Checks the arithmetic and naming behind character growth: the experience gauge, the price of
 * ability cells, skill labels, ability ranks and preview letters. The tests call these
 * calculations directly, without building any interface, and work out most experience and price
 * figures from the loaded master data instead of fixed numbers.
 */
#include "character/ExpCurve.h"
#include "character/ability/AbilityChoice.h"
#include "character/ability/AbilityNames.h"
#include "character/info/PartsCharacterInfoStatusPage.h"
#include "master/formulas/AbilityRank.h"
#include "master/formulas/CharacterFormulas.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using CharacterGrowthTest = VeteranFixture;
using Progress = ExpCurve::Progress;

TEST_F(CharacterGrowthTest, TheGaugeStaysWithinItsBoundsUpToTheCap) {
  const ExpCurve curve(*player.GetCharacter(1201));
  const auto need = [&](int lv) { return ExStructCharacterGrowth::GetNextExp(*master.GetCharacterGrowth_ID(3), lv); };
  // A Progress holds the level, the experience still missing and the gauge's fill. Exactly the
  // needed total reaches a level with an empty gauge, and one point less stays below it. At the
  // cap of 30, surplus experience is ignored and the gauge is full.
  EXPECT_EQ(curve.Reach(need(10)), (Progress{10, need(11) - need(10), 0}));
  EXPECT_EQ(curve.Reach(need(30) - 1).lv, 29);
  EXPECT_EQ(curve.Reach(need(30) + 999), (Progress{30, 0, 1}));
  EXPECT_EQ(curve.At(10, 0).fill, 0) << "less experience than the level needs";
}

TEST_F(CharacterGrowthTest, AFlatCurveLeavesTheGaugeEmpty) {
  SetRows(master, DBNames::m_character_growth,
          R"([{"id": 3, "base_value": 0, "coefficient_1": 0, "coefficient_2": 0}])");
  const ExpCurve curve(*player.GetCharacter(1201));
  // With all coefficients at zero no experience lies between two levels, so the fill cannot be
  // worked out as a share of that distance.
  EXPECT_EQ(curve.At(10, 0), (Progress{10, 0, 0}));
}

TEST_F(CharacterGrowthTest, EachFurtherCellOfASkillCostsOneMore) {
  player.GetCharacterSkill(102, 10201)->lv = 3;
  AbilityChoice choice(*master.GetCharacter_ID(102));
  const StructAbilityPanelEffect* first = master.GetAbilityPanelEffect_ID(4101);
  const int price = first->need_point;

  // The price grows with the level the skill would be raised from: 3 for the first cell, 4 for the
  // second. The other skill starts from level 1.
  EXPECT_EQ(choice.Toggle({1, 1, first}), price + 3);
  EXPECT_EQ(choice.Toggle({2, 1, first}), price + 4);
  EXPECT_EQ(choice.CostOfNext(*master.GetAbilityPanelEffect_ID(4201)), price + 1);
  // The first cell was bought at price + 3 but gives back price + 4, so what remains is the cost
  // of a single step from level 3.
  EXPECT_EQ(choice.Toggle({1, 1, first}), price + 4) << "dropping either gives the last step back";
  EXPECT_EQ(choice.UsePoint(), price + 3);
}

TEST_F(CharacterGrowthTest, ASecondSkillIsNamedOnlyBesideOneOfItsKind) {
  const auto twoQuestSkills = AbilityNames::GetAbilityName(*master.GetCharacter_ID(102));
  EXPECT_EQ(twoQuestSkills[0]->skillType, "クエストスキル１");
  EXPECT_EQ(twoQuestSkills[1]->iconPath, "Textures/common/status/quest_skill_2");
  EXPECT_EQ(twoQuestSkills[2]->skillType, "パーティスキル");

  const auto mixed = AbilityNames::GetAbilityName(*master.GetCharacter_ID(1201));
  EXPECT_EQ(mixed[0]->skillType, "クエストスキル");
  // The place of the second skill stays empty, and the third entry does not move up.
  EXPECT_FALSE(mixed[1]);
  EXPECT_EQ(mixed[2]->skillType, "付加スキル");
}

TEST(AbilityRankTest, ACountEqualToAStepPassesIt) {
  // The count of 13 has just reached rank 3, with 0 of the next 5 done. At 41 the last step stands
  // at 7 of 8; 42 completes it, and the top rank then stays at 8 of 8.
  EXPECT_EQ(AbilityRank::Of(4, 13), (AbilityRank{3, 8, 0, 5}));
  EXPECT_EQ(AbilityRank::Of(5, 41), (AbilityRank{5, 6, 7, 8}));
  EXPECT_EQ(AbilityRank::Of(5, 42), (AbilityRank{6, 6, 8, 8}));
  EXPECT_FALSE(AbilityRank::Of(2, 10));
}

TEST(PreviewRankTest, LettersChangeAtTheirBounds) {
  // A bound belongs to the higher letter: 80 is S and 79 is A+, 20 is C and 19 is D.
  const std::pair<int, const char*> cases[] = {{80, "S"}, {79, "A+"}, {69, "A"}, {50, "B+"},
                                               {40, "B"}, {20, "C"},  {19, "D"}};
  for (const auto& [value, letter] : cases) EXPECT_EQ(PartsCharacterInfoStatusPage::GetRank(value), letter);
}

}  // namespace
}  // namespace VL
