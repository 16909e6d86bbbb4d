/*
 * Checks that the skill page still lists its skills when their level data is gone, and only leaves
 * out costs.
 */
#include "character/info/PartsCharaInfoSkillPageSkillBase.h"
#include "character/info/PartsCharacterInfoSkillPage.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using CharacterSkillPageTest = PartsFixture;

constexpr int RIO = 102;

struct Shown {
  int rows = 0;
  int costs = 0;
};

Shown Count(const Node& page) {
  Shown shown;
  for (const auto* row : page.GetComponentsInChildren<PartsCharaInfoSkillPageSkillBase>()) {
    ++shown.rows;
    // Counts a cost only where it is visible, since a row keeps its cost node even when hidden.
    if (row->GetNode().Find("cost")->IsActiveInHierarchy()) ++shown.costs;
  }
  return shown;
}

// The cost of a quest skill is its level's: a level that the master data lacks shows the skill without a cost.
TEST_F(CharacterSkillPageTest, AQuestSkillWithoutItsLevelIsShownWithoutItsCost) {
  auto& page = Build<PartsCharacterInfoSkillPage>("<PartsCharacterInfoSkillPage/>");
  const API::user_character& rio = *player.GetCharacter(RIO);
  for (const bool isBasic : {true, false}) {
    page.Init(rio, isBasic);
    const Shown whole = Count(page.GetNode());
    // Without a visible cost to start with, the drop expected below could not happen.
    ASSERT_GT(whole.costs, 0);

    SetRows(master, DBNames::m_skill_quest_lv, "[]");
    ASSERT_NO_THROW(page.Init(rio, isBasic));
    const Shown without = Count(page.GetNode());
    EXPECT_EQ(without.rows, whole.rows) << isBasic;
    // Fewer rather than none, as the emptied table covers quest skills alone.
    EXPECT_LT(without.costs, whole.costs) << isBasic;
    // Puts the level rows back, so the second pass starts from full data.
    LoadSampleGame(master);
  }
}

}  // namespace
}  // namespace VL
