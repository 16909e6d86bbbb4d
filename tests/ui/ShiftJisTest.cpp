/*
 * Checks the conversion to and from Shift JIS bytes, and the helpers that wrap and split Japanese
 * text.
 */
#include <gmock/gmock.h>

#include "ui/text/CSelfEncoder.h"
#include "ui/text/StringExtension.h"

namespace VL {
namespace {

using namespace std::string_literals;

TEST(ShiftJis, CountsAndWritesTheLargestCode) {
  for (const auto& [text, bytes] : std::initializer_list<std::pair<std::string, std::string>>{
           {"A漢", "\x41\x8a\xbf"},
           {"ｱ\\", "\xb1\x5c"},
           {"～∥－≒", "\x81\x60\x81\x61\x81\x7c\x87\x90"},
           {"Ⅰⅰ", "\x4a\x40"},
           {"¥〜\ue000😀", "\0\0\0\0\0"s},
       }) {
    EXPECT_EQ(CSelfEncoder::ToSJIS(text), bytes) << text;
    EXPECT_EQ(CSelfEncoder::GetByteCount(text), std::ssize(bytes));
  }
  // 0xfa starts no pair here: it becomes a null and the B after it stands for itself. The 0x82 at
  // the end lacks its second byte and becomes a null too.
  EXPECT_EQ(CSelfEncoder::ToUnicode("\x82\xa0\x41\xfa\x42\x82"), "あA\0B\0"s);
}

TEST(ShiftJis, AutoLineKeepsPunctuationOffTheHeadOfALine) {
  // The limit is four characters, and a Latin letter counts as one. A single mark may hang on as
  // the fifth, but before two marks the break moves back to after い, so that neither begins a
  // line.
  for (const auto& [text, wrapped] : std::initializer_list<std::pair<const char*, const char*>>{
           {"", ""},
           {"あいうえおかきく", "あいうえ\nおかきく"},
           {"あいうえお", "あいうえお"},
           {"あいうえ。かき", "あいうえ。\nかき"},
           {"あいうえ」\nかき", "あいうえ」\nかき"},
           {"あいうえ\nかきくけこさ", "あいうえ\nかきくけ\nこさ"},
           {"あいうえ。」かき", "あい\nうえ。」かき"},
           {"aあいうえおかきくけ", "aあいう\nえおかき\nくけ"},
           {"。。。。。。。。", "。。。。。。。。"},
       }) {
    EXPECT_EQ(StringExtension::AutoLine(text, 4), wrapped);
  }
  // Each character of the second argument separates by itself, and two in a row leave an empty
  // piece between them.
  EXPECT_THAT(StringExtension::Split("あ、い,,う", "、,"), testing::ElementsAre("あ", "い", "", "う"));
}

}  // namespace
}  // namespace VL
