#include <gtest/gtest.h>

#include "engine/draw/Cover.h"
#include "engine/draw/Texture.h"

namespace VL {
namespace {

constexpr Rect AREA{0, 0, 100, 50};

TexturePtr Filled(Pixel pixel, int* decodes = nullptr) {
  return std::make_shared<Texture>(4, 4, [=] {
    if (decodes) ++*decodes;
    return Bitmap(4, 4, pixel);
  });
}

const TexturePtr OPAQUE = Filled({10, 20, 30, 255});

struct Layer {
  TexturePtr texture = OPAQUE;
  Rect box = AREA;
  float alpha = 1;
  Blend blend = Blend::Normal;
};

// A picture under each given layer, so that what a cover hides can be told from nothing hidden.
Mesh Frame(std::initializer_list<Layer> layers) {
  Mesh frame;
  frame.Use(Filled({1, 2, 3, 4}));
  frame.AddBox({10, 10}, {20, 20}, Color::WHITE);
  for (const Layer& layer : layers) {
    frame.Use(layer.texture, layer.blend);
    frame.AddBox({layer.box.x, layer.box.y}, {layer.box.x + layer.box.width, layer.box.y + layer.box.height},
                 Color::WHITE.WithAlpha(layer.alpha));
  }
  return frame;
}

TEST(Cover, OnlyAnOpaquePictureOverTheWholeAreaHidesWhatIsUnderIt) {
  const struct {
    const char* what;
    Mesh frame;
    size_t firstSeen;
  } cases[] = {
      {"an opaque picture over all of it", Frame({{}}), 1},
      {"a larger one", Frame({{.box = {-5, -5, 120, 60}}}), 1},
      {"plain colour", Frame({{.texture = nullptr}}), 1},
      {"the last of two",
       Frame({{.texture = Filled({5, 5, 5, 255})}, {.box = {0, 0, 10, 10}}, {.texture = Filled({6, 6, 6, 255})}}), 3},
      {"one that falls short by a pixel", Frame({{.box = {0, 0, 100, 49}}}), 0},
      {"a see-through picture", Frame({{.texture = Filled({10, 20, 30, 254})}}), 0},
      {"an opaque picture faded", Frame({{.alpha = 0.99f}}), 0},
      {"an added glow", Frame({{.blend = Blend::Additive}}), 0},
  };
  for (const auto& [what, frame, firstSeen] : cases) {
    EXPECT_EQ(FirstSectionSeen(frame, {}, AREA), firstSeen) << what;
  }
}

TEST(Cover, TwoTrianglesCoverOnlyAsTheHalvesOfOneRectangle) {
  const auto pair = [](std::array<Vec2, 6> corners) {
    Mesh frame = Frame({});
    frame.Use(OPAQUE);
    const auto corner = [&](size_t i) { return Vertex{corners[i], Color::WHITE, {}}; };
    for (size_t i = 0; i < 6; i += 3) frame.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    return FirstSectionSeen(frame, {}, AREA);
  };
  const Vec2 a{0, 0}, b{100, 0}, c{100, 50}, d{0, 50};
  EXPECT_EQ(pair({a, b, c, a, c, d}), 1);
  EXPECT_EQ(pair({b, c, d, d, a, b}), 1);
  // Both below one diagonal, or the same half twice: a corner of the area stays uncovered.
  EXPECT_EQ(pair({a, b, c, a, b, d}), 0);
  EXPECT_EQ(pair({a, b, c, c, b, a}), 0);
  EXPECT_EQ(pair({a, b, c, a, {50, 25}, d}), 0);
}

TEST(Cover, ATurnedFrameHidesNothing) {
  EXPECT_EQ(FirstSectionSeen(Frame({{}}), Affine::Compose({}, 90, {1, 1}), AREA), 0);
  // Flipped and scaled, as a window shows the canvas, it still hides.
  EXPECT_EQ(FirstSectionSeen(Frame({{}}), {.a = 2, .d = -2, .ty = 100}, {0, 0, 200, 100}), 1);
}

TEST(Cover, LookingAtAReleasedPictureLeavesItReleased) {
  int decodes = 0;
  const TexturePtr texture = Filled({1, 1, 1, 255}, &decodes);
  texture->ReleasePixels();
  EXPECT_TRUE(texture->IsOpaque());
  EXPECT_TRUE(texture->IsOpaque());
  EXPECT_EQ(decodes, 1);
  // Pixels made again after that are freed on the next release, as before.
  texture->Pixels();
  EXPECT_EQ(decodes, 2);
  texture->EditPixels().At(0, 0).a = 0;
  EXPECT_FALSE(texture->IsOpaque());
}

}  // namespace
}  // namespace VL
