/*
 * Lays out small pieces of markup and compares the resulting rectangles, then checks when a layout
 * is measured again. The Words element stands in for text: its height depends on its width, so a
 * wrong order of measuring gives wrong numbers, and it counts its measurements.
 */
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutGroup.h"
#include "tests/support/EngineFixture.h"

namespace VL {

// The test library finds this through the namespace of Rect, so it has to stay in VL and outside
// the unnamed namespace.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

namespace {

/// Wraps like a text: 300 wide on one line of 10.
struct Words : Component, LayoutSource {
  LayoutWish Measure(Axis axis) override {
    ++measured;
    // The height reads the node's current width, so the width must be settled first. At 100 wide,
    // 300 wraps into 3 lines and gives 30.
    return {.preferred = axis == Axis::X ? 300 : 10 * std::ceil(300 / GetNode().Width())};
  }
  int measured = 0;
};
// Lets the markup below create the component with a words tag.
const RegisterElement<Words> ELEMENT("words");

using Layouts = EngineFixture;

TEST_F(Layouts, PlaceTheNodeX) {
  // The box is 200 by 100 and y counts from its bottom. In the padded row, x starts at 5 + 40 + 10
  // = 55 and takes the remaining 140. Three grid cells of 60 with gaps of 10 fill 200, so the
  // fifth starts the second row's middle column at 70. Centred, the last two take 130, start at 35
  // and put the fifth at 105. A full last row does not move.
  const std::pair<const char*, Rect> cases[] = {
      {"<node id='x' size='20 10'/>", {90, 45, 20, 10}},
      {"<node id='x' size='20 10' anchor='top-right' margin='5'/>", {175, 85, 20, 10}},
      {"<node id='x' fill='1 2 3 4'/>", {1, 4, 196, 94}},
      {"<node id='x' dock='top' height='30' margin='10 5'/>", {10, 65, 180, 30}},
      {"<words id='x' width='100' anchor='bottom-left'/>", {0, 0, 100, 30}},
      {"<row fill='0' spacing='10' padding='5'><node size='40'/><node id='x' grow='1'/></row>", {55, 5, 140, 90}},
      {"<row fill='0' align='top-right'><node id='x' size='40'/><node size='9' active='false'/></row>",
       {160, 60, 40, 40}},
      {"<column dock='top'><words/><node id='x' height='5'/></column>", {0, 75, 200, 5}},
      {"<column id='x' dock='top' padding='2'><row><node size='96 4'/><words grow='1'/></row><node fill='0'/></column>",
       {0, 66, 200, 34}},
      {"<grid fill='0' cell='60 20' spacing='10'><node repeat='4'/><node id='x'/></grid>", {70, 50, 60, 20}},
      {"<grid fill='0' cell='60 20' spacing='10' centerLast='true'><node repeat='4'/><node id='x'/></grid>",
       {105, 50, 60, 20}},
      {"<grid fill='0' cell='60 20' spacing='10' centerLast='true'><node repeat='5'/><node id='x'/></grid>",
       {140, 50, 60, 20}},
      {"<grid id='x' rows='2' anchor='bottom-left'><node size='10' repeat='5'/></grid>", {0, 0, 30, 20}},
  };
  for (const auto& [xml, expected] : cases) {
    const Node& box = Build(std::string("<node size='200 100' anchor='bottom-left'>") + xml + "</node>");
    EXPECT_EQ(box.Find("x")->WorldRect(), expected) << xml;
  }
}

TEST_F(Layouts, FollowChangesUnlessFrozenAndRestOtherwise) {
  Node& column = Build("<column width='100'><row><words id='words' grow='1'/></row><node id='gap' size='5'/></column>");
  const Words& words = *column.Find("words")->GetComponent<Words>();
  column.Find("gap")->SetHeight(20);
  Layout::Rebuild(*column.Find("gap"));
  // Rebuilding from the changed node reaches the column above it without a Step: 3 lines of 10 and
  // the gap of 20.
  EXPECT_EQ(column.Height(), 50);

  Step();
  const int measured = words.measured;
  // Neither a move nor a new width under a hidden scene may cause measuring. The width is caught
  // up on when the scene shows again: 300 over 150 is 2 lines, and with the gap 40.
  column.SetPosition({3, 3});
  Step();
  scene.SetActive(false);
  column.SetWidth(150);
  Step();
  EXPECT_EQ(words.measured, measured);
  scene.SetActive(true);
  Step();
  EXPECT_EQ(column.Height(), 40);

  // With its group off, the column keeps its height although the hidden gap would have taken 20
  // from it.
  column.GetComponent<LayoutGroup>()->SetEnabled(false);
  column.Find("gap")->SetActive(false);
  Step();
  EXPECT_EQ(column.Height(), 40);
}

TEST_F(Layouts, ALengthSetByCodeReplacesTheNaturalOne) {
  Node& words = Build("<words/>");
  words.SetWidth(100);
  Step();
  EXPECT_EQ(words.Size(), (Vec2{100, 30}));
}

}  // namespace
}  // namespace VL
