/*
 * Checks how PopupOrganizeGuildTop::CastToJson turns a party's saved skill records into the skills
 * of one side, with the level at which each character has learnt them.
 */
#include <gtest/gtest.h>

#include "arena/organize/PopupOrganizeGuildTop.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using ArenaOrganizeTest = PartsFixture;

TEST_F(ArenaOrganizeTest, ThePartysSkillsAreThoseOfItsSideWithTheLevelsLearnt) {
  const auto skill = [](int skillId, int characterId) {
    auto record = std::make_shared<API::user_gvg_party_active_skill>();
    record->skill_id = skillId;
    record->character_id = characterId;
    return record;
  };
  // 140121 is a front skill and 120121 a back one; 1201 never learnt 140121.
  const API::Records<API::user_gvg_party_active_skill> records = {skill(140121, 1401), skill(120121, 1201),
                                                                  skill(140121, 1201), skill(999, 1401)};
  // The second argument picks the side, 1 for front and 2 for back. The order of the records is
  // kept, and 999 appears on neither side.
  const auto front = PopupOrganizeGuildTop::CastToJson(records, 1);
  ASSERT_EQ(front.size(), 2u);
  EXPECT_EQ(front[0].characterID, 1401);
  EXPECT_EQ(front[0].skillLv, player.GetCharacterSkillGvg(1401, 140121)->lv);
  EXPECT_EQ(front[1].characterID, 1201);
  // A skill that the character has not learnt still counts, at level 1.
  EXPECT_EQ(front[1].skillLv, 1);
  const auto back = PopupOrganizeGuildTop::CastToJson(records, 2);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].skillID, 120121);
}

}  // namespace
}  // namespace VL
