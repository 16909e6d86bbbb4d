/*
 * Checks several small interface parts: battle numbers, the tab bar, the loading spinner, a state
 * row, a colour gradation and a fixed layout width. Each test creates its part in the scene, lets
 * frames or seconds pass where needed, and reads the resulting nodes.
 */
#include <gmock/gmock.h>

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "tests/support/EngineFixture.h"
#include "ui/PartsDescriptionStateChange.h"
#include "ui/PartsLoading.h"
#include "ui/PartsNumber.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

using testing::ElementsAre;
using NumberType = PartsNumber::NumberType;
using EValueType = PartsNumber::EValueType;

class SmallParts : public EngineFixture {
 protected:
  SmallParts() { UseResources(); }

  static std::vector<Image*> Pictures(const Ref<PartsNumber>& number) {
    return number->GetNode().GetComponentsInChildren<Image>();
  }
};

TEST_F(SmallParts, ANumberIsLaidOutByItsDigitsAndKind) {
  const auto miss = Pictures(PartsNumber::Create(scene, NumberType::red, 0, 0, EValueType::Critical));
  // The amount 0 is drawn as one picture, even for a critical hit.
  ASSERT_EQ(miss.size(), 1);
  EXPECT_EQ(miss[0]->GetNode().Size(), (Vec2{108, 48}));

  const auto weak = Pictures(PartsNumber::Create(scene, NumberType::blue, 5, 0, EValueType::Weak));
  // One digit and one further picture, which sits 40 above it.
  ASSERT_EQ(weak.size(), 2);
  EXPECT_EQ(weak[0]->GetNode().LocalPosition(), (Vec2{5, 0}));
  EXPECT_EQ(weak[1]->GetNode().LocalPosition(), (Vec2{0, 40}));

  float width = 0;
  for (const Image* digit : Pictures(PartsNumber::Create(scene, NumberType::green, 123456))) {
    width += digit->GetNode().Width();
  }
  // Six digits are narrowed until they share a width of 200.
  EXPECT_NEAR(width, 200, 0.01);
}

TEST_F(SmallParts, ANumberReadsRightUnderAMirrorAndRemovesItself) {
  Node& mirrored = scene.CreateChild();
  mirrored.SetScale({-1, 1});
  const Ref<PartsNumber> number = PartsNumber::Create(mirrored, NumberType::red, 42, 1);
  StepSeconds(1.6);
  EXPECT_TRUE(number->IsPlay());
  // The parent's scale of -1 is undone by the number itself, so its world transform is not
  // mirrored.
  EXPECT_EQ(number->GetNode().WorldTransform().a, 1);
  EXPECT_EQ(number->GetNode().Position().y, 45);
  StepSeconds(0.05);
  // The number lasts a little over 1.6 seconds and then destroys itself, which turns the reference
  // false.
  EXPECT_FALSE(number);
}

TEST_F(SmallParts, ATabBarThatIsRefilledWhileHiddenReusesItsTabs) {
  scene.SetActive(false);
  const Ref<PartsTab> bar = Instantiate<PartsTab>("PartsTab", scene);
  std::vector<int> pages;
  const Action<int> showPage = Unowned([&](int page) { pages.push_back(page); });
  bar->AddTab("A");
  // Tabs are numbered from 1, and AddTab returns the new tab's number.
  EXPECT_EQ(bar->AddTab("B"), 2);
  bar->Init(scene, showPage);
  const Ref<Node> first = bar->GetTab(1);

  // Clearing keeps the tab nodes for reuse: C gets number 1 and the node that A had. The node of B
  // stays too, but inactive, and a third was never made.
  bar->ClearTab();
  EXPECT_EQ(bar->AddTab("C"), 1);
  bar->Init(scene, showPage);
  scene.SetActive(true);
  Step();
  // Both calls name page 1, so refilling the bar starts again at its first tab.
  EXPECT_THAT(pages, ElementsAre(1, 1));
  EXPECT_EQ(bar->GetTab(1), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_FALSE(bar->GetTab(2)->IsActive());
  EXPECT_FALSE(bar->GetTab(3));
}

TEST_F(SmallParts, TheSpinnerStepsTenTimesASecond) {
  const Ref<Node> tip = PartsLoading::Create(scene)->GetNode().Find("tip");
  EXPECT_EQ(tip->Rotation(), 300);
  StepSeconds(0.5);
  // Half a second is five steps, so each turns the tip by 60 / 5 = 12 degrees.
  EXPECT_EQ(tip->Rotation(), 360);
}

TEST_F(SmallParts, AStateRowDoesWithoutAMissingIcon) {
  const auto row = Instantiate<PartsDescriptionStateChange>("PartsDescriptionStateChange", scene);
  row->Init("Textures/none", "毒", 3, "毎ターンHPが減る");
  // When the icon's picture cannot be found its node is hidden, and the rest of the row is still
  // filled in.
  EXPECT_FALSE(row->GetNode().Find("icon")->IsActive());
  EXPECT_EQ(row->GetNode().Find("turn")->GetComponent<Text>()->GetText(), "TURN3");
}

TEST_F(SmallParts, AGradationIsHalfAsBrightAndLastsForOneMesh) {
  Image& image = Build<Image>(
      R"(<image color="#fff" size="10" component="GradationImageColor" colorTop="#f00" colorBottom="#00f"/>)");
  for (const Vertex& vertex : image.GetMesh().Vertices()) {
    // The upper vertices take colorTop and the lower ones colorBottom, each at half strength: 1
    // becomes 0.5.
    EXPECT_EQ(vertex.color, vertex.position.y > 0 ? (Color{0.5f, 0, 0}) : (Color{0, 0, 0.5f}));
  }
  // Rebuilding the mesh drops the gradation, and the vertices are back at the image's own white.
  image.SetMeshDirty();
  EXPECT_EQ(image.GetMesh().Vertices().front().color, Color::WHITE);
}

TEST_F(SmallParts, AFixedPreferredWidthLeavesTheHeightAlone) {
  EXPECT_EQ(Build(R"(<node component="LayoutElementFix" fixWidth="200" height="30"/>)").Size(), (Vec2{200, 30}));
}

}  // namespace
}  // namespace VL
