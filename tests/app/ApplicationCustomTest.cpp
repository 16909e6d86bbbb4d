/*
 * Checks that the states of the two system bars become window and visibility flags, and that
 * setting the same state again posts nothing.
 */
#include "app/ApplicationCustom.h"

#include <gtest/gtest.h>

#include "platform/SystemBars.h"

namespace VL {
namespace {

TEST(ApplicationCustom, TurnsStatesIntoFlagsAndPostsOnlyChanges) {
  using States = ApplicationCustom::States;
  SystemBars bars;
  ApplicationCustom application(bars);
  application.SetStatusBarState(States::TranslucentOverContent);
  application.SetNavigationBarState(States::Hidden);
  EXPECT_EQ(bars.windowFlags, 0x04000900u);
  EXPECT_EQ(bars.systemUiVisibility, 0x1406u);

  const int changes = bars.changeCount;
  application.SetNavigationBarState(States::Hidden);
  EXPECT_EQ(bars.changeCount, changes);

  // Together these calls clear bit 0x800 of the window flags and set 0x400 and 0x80000000; in the
  // visibility flags 0x400 gives way to 0x1.
  application.SetStatusBarState(States::Hidden);
  application.SetStatusBarColor(0xff102030);
  application.SetDimmed(true);
  EXPECT_EQ(bars.windowFlags, 0x84000500u);
  EXPECT_EQ(bars.systemUiVisibility, 0x1007u);
}

}  // namespace
}  // namespace VL
