/*
 * Checks what the player sees after a battle or an expedition: the level that counts up, the
 * member cards, the reward icons and the bonus texts. The expedition popup is filled from a server
 * reply, opened, stepped through time and then clicked on until it reports completion. The haul
 * panel is refilled several times in place, and the bonus texts come from a static function that
 * needs no popup.
 */
#include <gtest/gtest.h>

#include "battle/popups/PartsResultCharacter.h"
#include "battle/popups/PopupBattleBonus.h"
#include "battle/popups/PopupResult.h"
#include "battle/popups/QuestHaul.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemIcon.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

class ResultPopupTest : public PartsFixture {
 protected:
  // The path must exist under the popup, because the result of Find is dereferenced at once.
  Node& Part(std::string_view path) const { return *popup.GetNode().Find(path); }
  std::string TextOf(std::string_view path) const { return Part(path).GetComponent<Text>()->GetText(); }
  size_t CardsIn(std::string_view grid) const {
    return Part(grid).GetComponentsInChildren<PartsResultCharacter>().size();
  }

  PopupResult& popup = Build<PopupResult>("<PopupResult/>");
};

TEST_F(ResultPopupTest, AnExpeditionCountsUpFromTheOldLevelAndCompletesOnce) {
  const auto party = std::make_shared<API::user_expedition_party_member>();
  party->party_id = 2;
  for (const int id : {102, 101, 201, 301, 401}) party->members.emplace_back().character_id = id;
  player._user_expedition_party_member = {party};
  // Has to go on holding the old level after InitExpedition, since the expected texts below are
  // worked out from it.
  const auto before = player.GetCharacter(102);
  const Json reply = {
      {"user_character", {{{"character_id", 102}, {"lv", before->lv + 3}, {"exp", before->exp + 5000}}}},
      {"rewards", {{{"resource_type", 92}, {"amount", 300}}}},
  };

  int completions = 0;
  popup.InitExpedition(2, reply, Unowned([&] { ++completions; }));
  EXPECT_EQ(TextOf("topGrid/levelText"), fmt::format("Lv {}", before->lv));
  popup.CallOpenPopup();
  // Gives the count time to run out; before this step the text still shows the old level.
  StepSeconds(1);
  EXPECT_EQ(TextOf("topGrid/levelText"), fmt::format("Lv {}", before->lv + 3));
  EXPECT_EQ(TextOf("topGrid/expText"), "+5000EXP");
  EXPECT_EQ(TextOf("expeditionText"), "遠征部隊2");
  // The top grid holds four of the five members, and the fifth goes to the bottom one.
  EXPECT_EQ(CardsIn("topGrid"), 4u);
  EXPECT_EQ(CardsIn("bottomGrid"), 1u);

  const Button& close = *Part("closeButton").GetComponent<Button>();
  // The first click leads to the drop list, where the single reward has its single icon. The two
  // clicks after it must report completion only once between them.
  close.Click();
  EXPECT_EQ(Part("dropList").GetComponentsInChildren<PartsItemIcon>().size(), 1u);
  EXPECT_FALSE(Part("delLine").IsActive());
  close.Click();
  close.Click();
  EXPECT_EQ(completions, 1);
}

TEST_F(ResultPopupTest, ALaterHaulHidesTheIconsOfAnEarlierOne) {
  QuestHaul& haul = Build<QuestHaul>("<QuestHaul/>");
  const auto shown = [&] {
    size_t count = 0;
    for (const PartsItemIcon* icon : haul.GetNode().GetComponentsInChildren<PartsItemIcon>()) {
      // Counts an icon only if it and its parents are active, so icons left over from a larger
      // haul do not count once hidden.
      count += icon->GetNode().IsActiveInHierarchy();
    }
    return count;
  };
  Node& none = *haul.GetNode().Find("noneText");

  // A box listed twice gets two icons.
  haul.ShowBoxes({1, 2, 2});
  EXPECT_EQ(shown(), 3u);
  EXPECT_FALSE(none.IsActive());
  haul.ShowBoxes({2});
  EXPECT_EQ(shown(), 1u);
  haul.ShowBoxes({});
  EXPECT_EQ(shown(), 0u);
  EXPECT_TRUE(none.IsActive());
}

TEST(BattleBonusTest, TextsGiveFactorsInFullAndCountsWhole) {
  // The value is in hundredths: 120 reads as 1.2, and 200 as 2 with no decimals. The chest bonus
  // is a count, so 250 is cut down to 2. Kind 0 has no text.
  EXPECT_EQ(PopupBattleBonus::GetBattleBonusText(1, 120), "獲得経験値1.2倍");
  EXPECT_EQ(PopupBattleBonus::GetBattleBonusText(2, 200), "獲得DEL2倍");
  EXPECT_EQ(PopupBattleBonus::GetBattleBonusText(4, 250), "宝箱ドロップ数2個確定");
  EXPECT_EQ(PopupBattleBonus::GetBattleBonusText(0, 150), "");
}

}  // namespace
}  // namespace VL
