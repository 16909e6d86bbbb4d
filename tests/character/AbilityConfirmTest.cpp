/*
 * Checks that the ability confirmation popup clears its second skill row when it is refilled for a
 * character that has no second skill.
 */
#include "character/ability/AbilityChoice.h"
#include "character/ability/PopupAbilityPanelConfirm.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using AbilityConfirmTest = PartsFixture;

constexpr int RIO = 102;
constexpr int POPO = 1201;
constexpr int SECOND_SKILL_UP = 4201;

// The popup is made once and filled for one character after another.
TEST_F(AbilityConfirmTest, ACharacterWithoutASecondSkillShowsNoneOfTheLastOnes) {
  auto& popup = Build<PopupAbilityPanelConfirm>("<PopupAbilityPanelConfirm/>");
  const auto row = [&](std::string_view part) { return popup.GetNode().Find(fmt::format("skill2/{}", part)); };
  const auto choose = [&](int characterID) {
    AbilityChoice choice(*master.GetCharacter_ID(characterID));
    // Both characters choose the same second skill panel, so only their own skills make the rows
    // differ.
    choice.Toggle({1, 1, master.GetAbilityPanelEffect_ID(SECOND_SKILL_UP)});
    const API::user_character& character = *player.GetCharacter(characterID);
    popup.Init(character, 1, character.rank, choice, {});
  };

  choose(RIO);
  // Has to hold first: if the row had never been filled, finding it blank for the next character
  // would prove nothing.
  ASSERT_EQ(row("name")->GetComponent<Text>()->GetText(), "クエストスキル２");
  choose(POPO);
  EXPECT_EQ(row("name")->GetComponent<Text>()->GetText(), "---");
  EXPECT_FALSE(row("icon")->IsActive());
}

}  // namespace
}  // namespace VL
