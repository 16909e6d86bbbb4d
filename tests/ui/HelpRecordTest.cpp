#include <gtest/gtest.h>

#include "platform/CacheSystem.h"
#include "platform/Device.h"
#include "tests/support/TempFolder.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

TEST(HelpRecord, HoldsEachWholeNameOnce) {
  using enum PopupHelpWindow::TUTORIAL_PAGE;
  const TempFolder folder;
  const Device device(folder.Path());
  for (TUTORIAL_PAGE page : {STEP2_1, GACHA_READY, STEP2_1}) PopupHelpWindow::SetAlreadyRead(page);

  EXPECT_EQ(CacheSystem::Load<std::string>("0eze2m5vjt"), ",tutorial_step2_1,tutorial_gacha_ready");
  EXPECT_TRUE(PopupHelpWindow::IsAlreadyRead(GACHA_READY));
  EXPECT_FALSE(PopupHelpWindow::IsAlreadyRead(STEP2));
}

}  // namespace
}  // namespace VL
