/*
 * Expands SVG sources with variants, formulas, layers and parts into plain SVG and compares the
 * exact text. Expand saves the source in a temporary folder, asks the Drawing for its variants and
 * expands them one by one. Tables and kits that a source names must be written to that folder
 * before Expand is called. The last test instead passes a PNG from the tool's Bitmap to the
 * client's PictureFile.
 */
#include <gmock/gmock.h>

#include "engine/draw/PictureFile.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/Job.h"
#include "tools/pack/art/Bitmap.h"
#include "tools/pack/art/Drawing.h"

namespace VL::Pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Drawings : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view text) { Outputs().Write(folder.Path() / name, text); }

  /// "name: XML" for everything that the source gives.
  std::vector<std::string> Expand(std::string_view source) {
    // The fixed file name matters to the mistake test, which expects gem.svg in a message.
    Write("art/gem.svg", source);
    const Drawing drawing(folder.Path() / "art/gem.svg", folder.Path());
    std::vector<std::string> results;
    for (const auto& variant : drawing.Variants())
      results.push_back(variant.name + ": " + ToXml(drawing.Expand(variant)));
    return results;
  }

  TempFolder folder;
};

TEST_F(Drawings, FormulasComputeNumbersAndColours) {
  const Scope scope{{{"n", "4"}, {"c", "#f00"}}};
  // Default construction gives a fixed seed, so pick makes the same choice on each run.
  std::minstd_rand random;
  // With n = 4: 1+4*2 = 9, -(4-1)/2 = -1.5 and 7%4 = 3. Half red and half blue gives 127.5 per
  // channel, rounded to 128, hex 80. The cosine takes degrees, hence 0.
  EXPECT_EQ(FillFormulas("{1+n*2} {-(n-1)/2} {7%n} {pick(n,1,c,3)} {mix(c,#0000ff,50)} {cos(90)}", scope, random),
            "9 -1.5 3 #f00 #800080 0");
}

TEST_F(Drawings, TablesMultiplyAndSwitchLayers) {
  Write("art/_sizes.table", "// radii\nr big\n1 -\n2 {lit}\n");
  // Two names times two radii give four variants, and unless="big" drops one. Row 2 takes big from
  // lit, which is 1 for b, so b2 goes while a2 stays. The g layer needs z or w among the words,
  // which only a has.
  EXPECT_THAT(Expand(R"(<svg out="{name}{r}"><variants>
                          name lit words
                          a    0   "x y,z"
                          b    1   x
                        </variants><variants src="_sizes.table" unless="big"/>
                        <g if="words=z,w">{words}</g><path unless="lit=0"/></svg>)"),
              ElementsAre("a1: <svg><g>x y,z</g></svg>", "a2: <svg><g>x y,z</g></svg>", "b1: <svg><path/></svg>"));
}

TEST_F(Drawings, ASheetSharesItsDefinitionsAndImportedParts) {
  Write("_kit.svg", R"(<svg><part id="dot" r="1" d="{r*2}"><circle r="{r}" d="{d}"/></part></svg>)");
  // The part's d is computed from the r given at its use, so r = 3 yields 6 and not the default's
  // 2. The repeat counts i from 0, giving radii 3 and 4.
  EXPECT_THAT(Expand(R"(<svg><import src="/_kit.svg"/><defs/><svg id="one"><dot/></svg>
                        <svg id="two"><repeat count="2"><dot r="{i+3}"/></repeat></svg></svg>)"),
              ElementsAre(R"(one: <svg><defs/><circle r="1" d="2"/></svg>)",
                          R"(two: <svg><defs/><circle r="3" d="6"/><circle r="4" d="8"/></svg>)"));
}

TEST_F(Drawings, AMistakeIsNamed) {
  // The last case is a part that contains itself, which must end in an error instead of expanding
  // forever.
  const std::pair<const char*, const char*> cases[] = {
      {"<svg>\n<g></svg>", "gem.svg:2"},
      {R"(<svg><g x="{size}"/></svg>)", "\"size\" has no value"},
      {"<svg>{dark(3,1)}</svg>", "is not a colour"},
      {"<svg><variants>a b\n1</variants></svg>", "needs 2 cells"},
      {R"(<svg><draw part="hat"/></svg>)", "no part \"hat\""},
      {R"(<svg><part id="hat"><hat/></part><hat/></svg>)", "draws itself"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Expand(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

TEST_F(Drawings, TheClientReadsTheBorderOfARenderedPicture) {
  const std::string png = Bitmap(20, 10).ToPng("1 2 3 4");
  EXPECT_EQ(PictureFile::ReadHeader(png).value().border, (Insets{1, 2, 3, 4}));
  EXPECT_TRUE(PictureFile::Decode(png));
}

}  // namespace
}  // namespace VL::Pack
