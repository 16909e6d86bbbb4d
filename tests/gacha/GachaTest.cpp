/*
 * Checks the values kept for a gacha draw, the text of a rate and the status of a previewed
 * character. The first two tests work on plain values. The preview test writes its own JSON rows
 * into the master tables before it calls GetMaxCharacter, since the result is worked out from
 * those rows.
 */
#include <gtest/gtest.h>

#include "gacha/GachaParam.h"
#include "gacha/top/GachaRateRow.h"
#include "gacha/top/GachaTopView.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

TEST(GachaParamTest, KeepsTheDrawWhenTheUndecidedCharactersAreDropped) {
  GachaParam param;
  EXPECT_FALSE(param._character_ids.has_value());
  param.SetCharacters({101, 201});
  param.SetGachaParam(1, 2, 3, 4, 5, 6, 7);
  EXPECT_EQ(param._rest, 6);
  EXPECT_EQ(param._tab_id, 7);
  EXPECT_EQ(param._character_ids, (std::vector<int>{101, 201}));
  // Reset empties the optional character ids, while _gacha_id and _num keep what SetGachaParam
  // stored.
  param.Reset();
  EXPECT_FALSE(param._character_ids.has_value());
  EXPECT_EQ(param._gacha_id, 1);
  EXPECT_EQ(param._num, 5);
}

TEST(GachaTextsTest, Rates) {
  // The number is a percentage already and isn't multiplied by 100: 3 gives "3.000%", and 0.1234
  // keeps three decimals as "0.123%".
  EXPECT_EQ(GachaRateRow::FormatRate(3), "3.000%");
  EXPECT_EQ(GachaRateRow::FormatRate(0.1234f), "0.123%");
}

class GachaPreviewTest : public PlayerFixture {};

// The preview shows a featured character with every cell of its board open; an effect that is missing is left out.
TEST_F(GachaPreviewTest, SumsTheWholeBoardAtLevel80) {
  // The rows form a chain by id: character 401 names control row 7, which names board 3, whose
  // cells name their effects.
  SetRows(master, DBNames::m_character, R"([{"id": 401, "rarity": 4, "ability_panel_control_id": 7}])");
  SetRows(master, DBNames::m_ability_panel_control, R"([{"id": 7, "ability_panel_id": 3}])");
  SetRows(master, DBNames::m_ability_panel_start_point, R"([{"ability_panel_id": 3, "panel_size": 2}])");
  SetRows(master, DBNames::m_ability_panel, R"([
    {"ability_panel_id": 3, "panel_no": 1, "ability_panel_effect_id_1": 1, "ability_panel_effect_id_2": 2},
    {"ability_panel_id": 3, "panel_no": 2, "ability_panel_effect_id_1": 1, "ability_panel_effect_id_2": 99,
     "ability_panel_effect_id_3": 1}])");
  SetRows(master, DBNames::m_ability_panel_effect, R"([
    {"id": 1, "character_status": 1, "value": 30}, {"id": 2, "character_status": 7, "value": 5}])");
  const API::user_character best = GachaTopView::GetMaxCharacter(401);
  EXPECT_EQ(best.lv, 80);
  EXPECT_EQ(best.rank, 8);
  EXPECT_EQ(best.hp, 60);
  // Only cell 1 names effect 2, so its value of 5 is the whole sum for this status.
  EXPECT_EQ(best.agility, 5);
}

}  // namespace
}  // namespace VL
