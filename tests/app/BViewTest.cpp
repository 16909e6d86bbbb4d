/*
 * Checks that SAFE_LOAD_BUTTON fills in a missing picture and keeps one that is there.
 */
#include "app/screen/BView.h"
#include "engine/draw/Image.h"
#include "tests/support/EngineFixture.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using BViewTest = EngineFixture;

TEST_F(BViewTest, GivesAButtonOnlyThePictureThatItLacks) {
  UseResources();
  const Ref<EffectButton> button = Build<EffectButton>(R"(<image component="EffectButton" size="100"/>)");
  EXPECT_FALSE(BView::SAFE_LOAD_BUTTON(nullptr, "Skin/bar"));
  // False here means that the button had no picture until now; the next call finds "bar", returns
  // true and leaves it.
  EXPECT_FALSE(BView::SAFE_LOAD_BUTTON(button, "Skin/bar"));
  EXPECT_TRUE(BView::SAFE_LOAD_BUTTON(button, "Skin/spinner/dial"));
  EXPECT_EQ(button->MainTex()->GetSprite()->Name(), "bar");
}

}  // namespace
}  // namespace VL
