/*
 * Checks the label colours of the two mode buttons in the join settings popup, first as Init
 * leaves them and then after a tap on each.
 */
#include "arena/preparation/PopupGuildTopJoinSettings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "tests/support/PartsFixture.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using JoinSettingsTest = PartsFixture;

// The id must name a node in the popup that has an EffectButton, as the result of Find is
// dereferenced at once.
EffectButton& Button(PopupGuildTopJoinSettings& popup, std::string_view id) {
  return *popup.GetNode().Find(id)->GetComponent<EffectButton>();
}

Color LabelColor(PopupGuildTopJoinSettings& popup, std::string_view id) {
  return Button(popup, id).ButtonText()->GetColor();
}

// The chosen mode reads white on its dark face, the other blue on its pale one, however the two were reached.
TEST_F(JoinSettingsTest, TheModeLabelsStayLegibleOnTheirFaces) {
  const Ref<PopupGuildTopJoinSettings> popup =
      Instantiate<PopupGuildTopJoinSettings>("PopupGuildTopJoinSettings", scene);
  // With these arguments Init leaves the standard mode chosen, so that state is reached without a
  // tap.
  popup->Init(std::make_shared<API::ArenaEntries>(), static_cast<int>(EGuildRank::B_RANK), {});
  EXPECT_EQ(LabelColor(*popup, "standardButton"), Color::WHITE);
  EXPECT_EQ(LabelColor(*popup, "beginnerButton"), ColorUtils::TextDynamisBlueColor);

  Button(*popup, "beginnerButton").Click();
  EXPECT_EQ(LabelColor(*popup, "beginnerButton"), Color::WHITE);
  EXPECT_EQ(LabelColor(*popup, "standardButton"), ColorUtils::TextDynamisBlueColor);

  // Going back reaches the first state by a tap, and both labels have to change again.
  Button(*popup, "standardButton").Click();
  EXPECT_EQ(LabelColor(*popup, "standardButton"), Color::WHITE);
  EXPECT_EQ(LabelColor(*popup, "beginnerButton"), ColorUtils::TextDynamisBlueColor);
}

}  // namespace
}  // namespace VL
