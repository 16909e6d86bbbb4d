#include "base/Strings.h"

#include <gtest/gtest.h>

#include "base/Files.h"

namespace VL {
namespace {

TEST(Strings, CountsInOtherEncodings) {
  EXPECT_EQ(Strings::Utf16Length("aあ😀"), 4);
  EXPECT_EQ(Strings::Utf16Substring("aあ😀b", 1, 2), "あ");
  EXPECT_EQ(Strings::Utf16Substring("aあ😀b", 2), "😀b");
  EXPECT_EQ(Strings::Cp932Length("aあｱ①"), 6);
  EXPECT_EQ(Strings::ToUtf32("\xe3\x81z"), U"\ufffdz");
}

TEST(Strings, FormatsWithoutTrustingThePattern) {
  EXPECT_EQ(Strings::Format("{1}を{0}個 {2} {", 3, "{0}"), "{0}を3個 {2} {");
  EXPECT_EQ(Strings::Grouped(-123456), "-123,456");
  EXPECT_EQ(Strings::UnescapeUrl(Strings::EscapeUrl("a+b &あ%")), "a+b &あ%");
}

TEST(Files, PathsFromOutsideStayInTheirFolder) {
  EXPECT_TRUE(Files::IsSafeRelativePath("Textures/a..b/1.png"));
  for (const char* path : {"", "/etc", "../a", "a/../../b", "a\\b", "http://a", "a\nb"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
  }
}

}  // namespace
}  // namespace VL
