/*
 * Checks that a screen's AspectDiff is its height over its width, less MaxAspect.
 */
#include "app/screen/SafeArea.h"

#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using SafeAreaTest = EngineFixture;

TEST_F(SafeAreaTest, EveryScreenCarriesItsTallestShape) {
  UseResources();
  const Ref<SafeArea> screen = Build<SafeArea>(R"(<screen size="750 1500"/>)");
  EXPECT_FLOAT_EQ(screen->MaxAspect(), 16.0f / 9.0f);
  EXPECT_FLOAT_EQ(screen->AspectDiff(), 2.0f - 16.0f / 9.0f);

  const Ref<SafeArea> wide = Build<SafeArea>(R"(<node component="SafeArea" maxAspect="2.5" size="750 1500"/>)");
  // 1500 / 750 is 2, and 2 - 2.5 is -0.5: a screen less tall than its limit gives a negative
  // difference.
  EXPECT_FLOAT_EQ(wide->AspectDiff(), -0.5f);
}

}  // namespace
}  // namespace VL
