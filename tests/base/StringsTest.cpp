/*
 * Tests text handling where encodings disagree about what a character is, and the check that keeps
 * relative paths inside their folder.
 */
#include "base/Strings.h"

#include <gtest/gtest.h>

#include "base/Files.h"

namespace VL {
namespace {

TEST(Strings, CountsInOtherEncodings) {
  EXPECT_EQ(Strings::Utf16Length("aあ😀"), 4);
  // The range covers あ and the first half of the emoji's surrogate pair; the half is dropped
  // rather than returned broken.
  EXPECT_EQ(Strings::Utf16Substring("aあ😀b", 1, 2), "あ");
  EXPECT_EQ(Strings::Utf16Substring("aあ😀b", 2), "😀b");
  // The widths are 1, 2, 1 and 2 bytes.
  EXPECT_EQ(Strings::Cp932Length("aあｱ①"), 6);
  EXPECT_EQ(Strings::ToUtf32("\xe3\x81z"), U"\ufffdz");
}

TEST(Strings, OverlongFormsAndSurrogatesAreNoCharacters) {
  // An overlong "/" must not split a "/"-separated list where the plain one would.
  for (const char* broken : {"\xc0\xaf", "\xe0\x80\xaf", "\xf0\x80\x80\xaf", "\xc1\xbf", "\xed\xa0\x80", "\xed\xbf\xbf",
                             "\xf4\x90\x80\x80"}) {
    EXPECT_EQ(Strings::ToUtf32(broken), U"\ufffd") << broken;
  }
  // The valid neighbours of the refused forms: the lowest character of two, three and four bytes,
  // both sides of the surrogate gap, and the last code point.
  EXPECT_EQ(Strings::ToUtf32("\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf"),
            U"\u0080\u0800\U00010000\ud7ff\ue000\U0010ffff");
}

TEST(Strings, FormatsWithoutTrustingThePattern) {
  // An inserted {0} is not expanded again, and a placeholder without an argument stays as written.
  EXPECT_EQ(Strings::Format("{1}を{0}個 {2} {", 3, "{0}"), "{0}を3個 {2} {");
  EXPECT_EQ(Strings::Grouped(-123456), "-123,456");
  EXPECT_EQ(Strings::UnescapeUrl(Strings::EscapeUrl("a+b &あ%")), "a+b &あ%");
}

TEST(Files, PathsFromOutsideStayInTheirFolder) {
  // Two dots inside a name are harmless; only a whole component of dots climbs.
  EXPECT_TRUE(Files::IsSafeRelativePath("Textures/a..b/1.png"));
  for (const char* path : {"", "/etc", "../a", "a/../../b", "a\\b", "http://a", "a\nb"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
  }
}

}  // namespace
}  // namespace VL
