/*
 * Checks how a picture named by a text is loaded and how that name is derived from a file name.
 */
#include <gtest/gtest.h>

#include "engine/draw/Image.h"
#include "home/NamedSprite.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

class NamedSpriteTest : public EngineFixture {
 protected:
  NamedSpriteTest() { UseResources(); }
};

TEST_F(NamedSpriteTest, AMasterTextCannotNameAPictureOutsideItsFolder) {
  Image& image = scene.CreateChild().AddComponent<Image>();
  LoadNamedSprite(image, "Textures/ui/profile/", "individual_title_gold_icon");
  EXPECT_TRUE(image.GetSprite());

  // The image still holds the icon from above, so the empty name has to clear it.
  for (const char* name : {"", "../item/1", "/Textures/item/1", "..\\item\\1", "set_mark/../../item/1"}) {
    LoadNamedSprite(image, "Textures/ui/profile/", name);
    EXPECT_FALSE(image.GetSprite()) << name;
  }
  // Refused names must not raise a fault.
  EXPECT_TRUE(TakeFaults().empty());
}

TEST(PictureName, DropsEveryOccurrenceOfTheExtension) {
  EXPECT_EQ(PictureNameOf("guide_home.png"), "guide_home");
  EXPECT_EQ(PictureNameOf("guide.png_home.png"), "guide_home");
  EXPECT_EQ(PictureNameOf("guide_home"), "guide_home");
  // What follows the first remaining dot is cut off too.
  EXPECT_EQ(PictureNameOf("v1.2_guide"), "v1");
}

}  // namespace
}  // namespace VL
