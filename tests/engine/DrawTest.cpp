/*
 * Builds markup in a 100 by 100 square at the canvas's lower left corner, paints the scene,
 * rasterises it in software and compares single pixels. Pictures are generated in code, so the
 * expected colours follow from the numbers in each test. Squares built in one test stay in the
 * scene and are drawn over each other. The tests on sizes, faults and particles step the engine
 * instead of rendering.
 */
#include <gmock/gmock.h>

#include "engine/draw/Image.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Particles.h"
#include "engine/draw/PictureFile.h"
#include "engine/draw/SoftwareRenderer.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};
constexpr int SIDE = 100;

// Calls paint for each pixel and passes the result through the PNG encoder, so the sprite gets its
// pixels by decoding a file, as a loaded picture would.
template <class Paint>
SpritePtr MakeSprite(int side, Paint paint, Insets border = {}) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.At(x, y) = paint(x, y);
  }
  return std::make_shared<Sprite>("test", Texture::FromBytes(PictureFile::EncodePng(bitmap)), border);
}

// The centre is 31.5 because the pixels run from 0 to 63. The radius of 32 makes the disc touch
// all four sides and leaves the corners empty.
SpritePtr Disc() {
  return MakeSprite(64, [](int x, int y) { return Vec2(x - 31.5f, y - 31.5f).Length() < 32 ? WHITE : Pixel{}; });
}

class Draw : public EngineFixture {
 protected:
  // Builds the markup in a square at the canvas's lower left corner.
  Node& Square(const std::string& content) {
    // Child(0) is the first element of the content, not the square around it. Reach the square
    // through Parent().
    return Build("<node anchor='bottom-left' size='100'>" + content + "</node>").Child(0);
  }
  Image& SquareImage(const std::string& attributes) {
    return *Square("<image fill='0' " + attributes + "/>").GetComponent<Image>();
  }
  Bitmap Render() { return RenderInSoftware(_painter.Paint(scene), SIDE, SIDE); }
  // Tests count y upwards, but bitmap rows run downwards, so yUp 75 reads row 24. Each call paints
  // and renders the whole scene again, which matters where decodes are counted.
  Pixel At(int x, int yUp) { return Render().At(x, SIDE - 1 - yUp); }

 private:
  Painter _painter;
};

TEST_F(Draw, SlicesKeepTheirBorderAndLeaveNoSeams) {
  // The distance to the nearest edge is below 2 for a rim two pixels wide. The border of 4
  // contains that rim, so it must stay two pixels wide when 12 pixels are stretched to 100: x 1 is
  // red and x 2 is already blue.
  const auto isRim = [](int x, int y) { return std::min({x, y, 11 - x, 11 - y}) < 2; };
  Image& image = SquareImage("");
  image.SetSprite(MakeSprite(12, [&](int x, int y) { return isRim(x, y) ? RED : BLUE; }, {4, 4, 4, 4}));
  EXPECT_EQ(At(1, 50), RED);
  EXPECT_EQ(At(2, 50), BLUE);

  // A pixel that two triangles both draw, or both miss, would stand out in a translucent picture.
  image.SetAlpha(0.5f);
  // A slanted, slightly shrunken picture puts the edges between triangles at uneven pixel
  // positions, where gaps or overlaps would appear.
  image.GetNode().SetRotation(17);
  image.GetNode().SetScale(0.97f);
  const Bitmap picture = Render();
  for (int y = 20; y < 80; ++y) {
    // Half of 255 over black rounds to 128. A pixel drawn twice would come to about 191, and a
    // missed one to 0. The range from 20 to 79 stays clear of the red rim even after the turn.
    for (int x = 20; x < 80; ++x) ASSERT_EQ(picture.At(x, y), (Pixel{0, 0, 128, 255})) << x << "," << y;
  }
}

TEST_F(Draw, FillsGrowFromEitherEndAndRoundEitherWay) {
  struct Case {
    FillFrom from;
    bool clockwise;
    float amount;
    std::string_view quarters;  // top left, top right, bottom right, bottom left
  };
  Image& image = SquareImage("color='#fff'");
  for (const auto& [from, clockwise, amount, quarters] : {
           // Radial fills start at the named side. From the top, a clockwise quarter covers the
           // top right, while three quarters the other way leave just the top right empty. An
           // amount that is not a number must draw nothing.
           Case{FillFrom::Left, true, 0.5f, "#..#"},
           Case{FillFrom::Right, true, 0.5f, ".##."},
           Case{FillFrom::Top, true, 0.5f, "##.."},
           Case{FillFrom::Bottom, true, 0.5f, "..##"},
           Case{FillFrom::RadialTop, true, 0.25f, ".#.."},
           Case{FillFrom::RadialTop, false, 0.75f, "#.##"},
           Case{FillFrom::RadialLeft, true, 0.5f, "##.."},
           Case{FillFrom::Left, true, NAN, "...."},
       }) {
    image.SetFillFrom(from, clockwise);
    image.SetFillAmount(amount);
    std::string seen;
    // Samples the middle of each quarter, in the same order as the quarters string.
    for (Pixel pixel : {At(25, 75), At(75, 75), At(75, 25), At(25, 25)}) seen += pixel == WHITE ? '#' : '.';
    EXPECT_EQ(seen, quarters) << static_cast<int>(from);
  }
}

TEST_F(Draw, MasksNestAndSurviveMirroring) {
  Node& outer =
      Square("<mask size='80' scale='-1 1'><mask size='200 40'><image size='300' color='#fff'/></mask></mask>");
  // The outer mask spans 10 to 90 both ways and the inner one 30 to 70 in height. The first point
  // is just inside both, the second is left of the outer mask and the third is below the inner
  // one.
  EXPECT_THAT((std::array{At(12, 32), At(8, 50), At(50, 28)}), ElementsAre(WHITE, BLACK, BLACK));

  outer.GetComponent<Mask>()->SetShape(Disc());
  // The disc has a radius of 40 around (50, 50). The point (12, 32) is about 42 away and
  // disappears, while (12, 50) is 38 away and stays.
  EXPECT_THAT((std::array{At(12, 32), At(12, 50)}), ElementsAre(BLACK, WHITE));
}

TEST_F(Draw, APictureShowsThroughAnAlphaMask) {
  Image& image = SquareImage("");
  image.SetSprite(MakeSprite(50, [](int, int) { return RED; }));
  image.SetAlphaMask(Disc(), {0.25f, 0.25f}, {0.5f, 0.5f});
  // The mask is half the picture's size and moved a quarter up and right, so its disc has its
  // centre at (75, 75) and a radius of 25. The point (97, 97) is about 31 away: inside the mask's
  // square but outside its disc.
  EXPECT_THAT((std::array{At(75, 75), At(40, 40), At(97, 97)}), ElementsAre(RED, BLACK, BLACK));
}

TEST_F(Draw, TheWipeSweepsInAndThenOut) {
  Image& image = SquareImage("color='#fff'");
  // Up to 0.5 the picture appears from the left, and after that it disappears from the left as
  // well. The sampled points lie close to the two edges, so 0 and 1 must both show nothing.
  for (const auto& [progress, left, right] : {std::tuple{0.0f, BLACK, BLACK},
                                              {0.25f, WHITE, BLACK},
                                              {0.5f, WHITE, WHITE},
                                              {0.75f, BLACK, WHITE},
                                              {1.0f, BLACK, BLACK}}) {
    image.SetWipe(progress);
    EXPECT_THAT((std::array{At(1, 50), At(98, 50)}), ElementsAre(left, right)) << progress;
  }
}

TEST_F(Draw, TintsBlendsAndLayers) {
  Image& twoTone = SquareImage("color='#f00' darkTint='#00f'");
  // White pixels take the colour and black ones the dark tint, so one picture shows both.
  twoTone.SetSprite(MakeSprite(8, [](int x, int) { return x < 4 ? WHITE : BLACK; }));
  EXPECT_THAT((std::array{At(10, 50), At(90, 50)}), ElementsAre(RED, BLUE));

  Image& light = SquareImage("color='#0f0' blend='additive'");
  light.GetNode().Parent()->SetAlpha(0.5f);
  // The parent's alpha halves the green to 128, which is added to the red beneath instead of
  // covering it.
  EXPECT_EQ(At(10, 50), (Pixel{255, 128, 0, 255}));

  // The first square is now drawn after the light and covers it.
  twoTone.GetNode().SetSortingOrder(1);
  EXPECT_EQ(At(10, 50), RED);
}

TEST_F(Draw, AReplacedTextureShowsWhereverItIsUsed) {
  const SpritePtr sprite = MakeSprite(4, [](int, int) { return RED; });
  SquareImage("").SetSprite(sprite);
  EXPECT_EQ(At(50, 50), RED);

  const std::string blue = PictureFile::EncodePng(Bitmap(9, 3, BLUE));
  // A cut-off file and a web page in place of a picture are both refused, and the old pixels must
  // stay in use.
  EXPECT_FALSE(sprite->GetTexture()->Replace(blue.substr(0, blue.size() - 5)));
  EXPECT_FALSE(sprite->GetTexture()->Replace("<html>404</html>"));
  EXPECT_EQ(At(50, 50), RED);
  EXPECT_TRUE(sprite->GetTexture()->Replace(blue));
  EXPECT_EQ(At(50, 50), BLUE);
  // The sprite started at 4 by 4, so its size has to follow the new texture and not be remembered
  // from the old one.
  EXPECT_EQ(sprite->Size(), Vec2(9, 3));
}

TEST_F(Draw, ReleasedPixelsAreMadeAgainForAPictureAndFreedAfterIt) {
  int decodes = 0;
  const auto texture = std::make_shared<Texture>(4, 4, [&] {
    ++decodes;
    return Bitmap(4, 4, WHITE);
  });
  Image& image = SquareImage("color='#f00' darkTint='#00f'");
  image.SetSprite(std::make_shared<Sprite>("counted", texture));
  EXPECT_EQ(At(50, 50), RED);
  EXPECT_EQ(At(50, 50), RED);
  EXPECT_EQ(decodes, 2);  // once for the picture, once for its dark tint

  // As a window does once it has uploaded them; its dark tint is made from the same pixels again.
  texture->ReleasePixels();
  texture->Negative()->ReleasePixels();
  EXPECT_EQ(At(50, 50), RED);
  EXPECT_EQ(At(50, 50), RED);
  // Once released, pixels last for one rendering: two renderings, each decoding for the picture
  // and for its tint, add 4 to the earlier 2.
  EXPECT_EQ(decodes, 6);

  // Edited pixels cannot be made again, so they stay.
  texture->EditPixels().At(0, 0) = BLACK;
  texture->ReleasePixels();
  EXPECT_EQ(texture->Pixels().At(0, 0), BLACK);
  // The dark tint is rebuilt from the edited pixels, so the black pixel has turned white in it.
  EXPECT_EQ(texture->Negative()->CopyPixels().At(0, 0), WHITE);
}

TEST_F(Draw, AnOmittedLengthKeepsThePicturesShape) {
  // The size alone is needed here, so the texture has no way to make pixels. At 80 by 20 the shape
  // is 4 to 1: a width of 40 gives a height of 10, and a height of 40 a width of 160.
  const auto wide = std::make_shared<Sprite>("wide", std::make_shared<Texture>(80, 20, nullptr));
  for (const auto& [given, size] :
       {std::pair{"", Vec2(80, 20)}, {"width='40'", Vec2(40, 10)}, {"height='40'", Vec2(160, 40)}}) {
    Node& node = Square(std::string("<image ") + given + "/>");
    node.GetComponent<Image>()->SetSprite(wide);
    Step();
    EXPECT_EQ(node.Size(), size) << given;
  }
}

TEST_F(Draw, FramesDecodeNothingButReportWhatIsMissing) {
  // Throws if anything asks for its pixels, so a frame that decodes would show up as a failure.
  const auto untouchable = std::make_shared<Texture>(8, 8, []() -> Bitmap { throw std::logic_error("decoded"); });
  SquareImage("").SetSprite(std::make_shared<Sprite>("lazy", untouchable));
  SquareImage("sprite='No/such'");
  Square("<text>あ\U0001F600</text>");
  Step(2);
  // Two frames have run, yet each fault is listed once. The first character of the text has a
  // glyph and is not reported.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("No/such"), HasSubstr("U+1F600")));
}

TEST_F(Draw, ParticlesAreBornAtTheirRateAndDie) {
  auto& particles = Build<Particles>("<particles rate='30' burst='100' life='0.5'/>");
  EXPECT_EQ(particles.Count(), 100u);
  StepSeconds(2);
  // The burst died after half a second. What remains is 30 births a second times a life of 0.5
  // seconds, about 15, give or take one at the edge of a frame.
  EXPECT_NEAR(particles.Count(), 15, 1);
}

}  // namespace
}  // namespace VL
