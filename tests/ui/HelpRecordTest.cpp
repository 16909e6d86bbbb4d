/*
 * Checks the record of tutorial pages already read, from the page names down to the bytes in the
 * cache. Every test that stores a record sets up a Device on a fresh temporary folder first, so it
 * starts with no pages read. The tests go through PopupHelpWindow and compare the stored bytes, or
 * their decoded text, with what is expected.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "platform/CacheSystem.h"
#include "platform/CachedText.h"
#include "platform/Device.h"
#include "tests/support/TempFolder.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

using enum PopupHelpWindow::TUTORIAL_PAGE;

std::string RecordBytes() { return Files::Read(CacheSystem::ToPath("0eze2m5vjt")).value_or(""); }

TEST(HelpRecord, HoldsEachWholeNameOnceInTheStreamForm) {
  const TempFolder folder;
  const Device device(folder.Path());
  for (TUTORIAL_PAGE page : {MYPAGE, QUEST_TOP, MYPAGE}) PopupHelpWindow::SetAlreadyRead(page);

  using namespace std::string_literals;
  // MYPAGE was set twice but is written once. The byte 0x23 before the text is its length, 16 + 19
  // = 35. The s suffix is needed because the bytes contain zeros, at which a plain literal would
  // end.
  EXPECT_EQ(RecordBytes(),
            "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"s
            "\x06\x01\x00\x00\x00\x23,tutorial_mypage,tutorial_quest_top\x0b"s);
  EXPECT_TRUE(PopupHelpWindow::IsAlreadyRead(QUEST_TOP));
  EXPECT_FALSE(PopupHelpWindow::IsAlreadyRead(STEP2));
}

TEST(HelpRecord, TakesOverTheOldFormOnceAndCountsADamagedOneAsEmpty) {
  const TempFolder folder;
  const Device device(folder.Path());
  CacheSystem::Save("0eze2m5vjt", ",tutorial_step2_1,tutorial_gacha_ready");
  EXPECT_TRUE(PopupHelpWindow::IsAlreadyRead(GACHA_READY));
  EXPECT_FALSE(PopupHelpWindow::IsAlreadyRead(STEP2)) << "a name is found whole";
  // The read alone has rewritten the plain text in the stream form.
  EXPECT_EQ(CachedText::Decode(RecordBytes()), ",tutorial_step2_1,tutorial_gacha_ready");

  // 30 bytes hold the 22 before the length, the length itself and only 7 characters, fewer than
  // the length promises.
  ASSERT_TRUE(Files::Write(CacheSystem::ToPath("0eze2m5vjt"), RecordBytes().substr(0, 30)));
  EXPECT_FALSE(PopupHelpWindow::IsAlreadyRead(GACHA_READY));
  PopupHelpWindow::SetAlreadyRead(STEP3);
  EXPECT_EQ(CachedText::Decode(RecordBytes()), ",tutorial_step3");
}

TEST(HelpRecord, WritesLongLengthsInSevenBitGroups) {
  const std::string text(300, 'a');
  const std::string bytes = CachedText::Encode(text);
  // 300 is 2 * 128 + 44. The low group 44 comes first with its high bit set, 0xac, and then the 2.
  EXPECT_EQ(bytes.substr(22, 2), "\xac\x02");
  EXPECT_EQ(CachedText::Decode(bytes), text);
  EXPECT_FALSE(CachedText::Decode(bytes + "x"));
  EXPECT_FALSE(CachedText::Decode(bytes.substr(0, bytes.size() - 1)));
  EXPECT_FALSE(CachedText::Decode("\x00\x01"));
}

}  // namespace
}  // namespace VL
