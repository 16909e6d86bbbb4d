/*
 * Checks how tagged text turns into display text, pictures and tips. Each case puts a string
 * through a fresh TagTranslation and compares GetText, GetPics or GetTips, whose results are
 * looked up by block number. The flag of GetText chooses between text with the engine's markup and
 * plain text.
 */
#include "ui/text/TagTranslation.h"

#include <gmock/gmock.h>

namespace VL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TagTranslation Read(std::string_view text) {
  TagTranslation translation;
  translation.SetTagText(text);
  return translation;
}

TEST(TagTranslation, TurnsTagsIntoTheEnginesMarkup) {
  for (const auto& [text, rich, plain] : std::initializer_list<std::array<const char*, 3>>{
           {"", "", ""},
           {"a\\nb¥nc", "a\nb\nc", "a\nb\nc"},
           {"a<b>b</b>c", "a<b>b</b>c", "abc"},
           {"<color=red>x<color=3a80b0>y</color>z</color>", "<color=#ff0000>x<color=#3a80b0>y</color>z</color>", "xyz"},
           {"<size=BIG1>x</size><size=30>y</size><size=huge>z</size>", "<size=35>x</size>y<size=20>z</size>", "xyz"},
           {"<keyword=12>word</keyword>", "<color=#95C3CF>word</color>", "word"},
           {"<select>x</select><quest>y</quest>z<end>", "xyz", "xyz"},
           {"<b>x<pic_s=p>y</b>z", "<b>x</b>z", "xz"},
       }) {
    EXPECT_THAT(Read(text).GetText(true), ElementsAre(Pair(0, rich)));
    EXPECT_THAT(Read(text).GetText(false), ElementsAre(Pair(0, plain)));
  }
  // A lone "0" gives no block at all, whereas the empty string above gives block 0 with an empty
  // text.
  EXPECT_THAT(Read("0").GetText(true), IsEmpty());
}

TEST(TagTranslation, ShowsBrokenTagsAsText) {
  // Unpaired, unknown, upper-case and malformed tags all stay in the plain text letter for letter.
  for (const char* text : {"1<2", "<", "<>", "<b>never closed", "x</b>", "<hr>", "<color=a=b>x</color>", "<B>x</B>"}) {
    EXPECT_THAT(Read(text).GetText(false), ElementsAre(Pair(0, text)));
  }
  // A stray `<` must not keep a proper tag after it from being read.
  EXPECT_EQ(Read("1<2 <b>3</b>").GetText(false)[0], "1<2 3");

  // Nesting 5000 deep has to return with the innermost text kept. What becomes of the tags is left
  // open.
  std::string deep = "x";
  for (int i = 0; i < 5000; ++i) deep = "<b>" + deep + "</b>";
  EXPECT_THAT(Read(deep).GetText(false)[0], testing::HasSubstr("x"));
}

TEST(TagTranslation, EachPictureEndsABlock) {
  // Four pictures make five blocks, and a block stays in the result even when no text falls into
  // it.
  const auto page = Read("t1<pic_m=a.png>t2<jump_i=UIGachaTop><pic_l=b></jump_i><pic_f=c#300x200><pic_f=d#wide>");
  EXPECT_THAT(page.GetText(false), ElementsAre(Pair(0, "t1"), Pair(1, "t2"), Pair(2, ""), Pair(3, ""), Pair(4, "")));

  const auto pictures = page.GetPics();
  ASSERT_EQ(pictures.size(), 4u);
  using testing::FieldsAre;
  EXPECT_THAT(pictures.at(0), ElementsAre(Pair(PictureKind::M, FieldsAre("a.png", "", Vec2(560, 300)))));
  EXPECT_THAT(pictures.at(1), ElementsAre(Pair(PictureKind::L, FieldsAre("b", "UIGachaTop", Vec2(560, 560)))));
  EXPECT_THAT(pictures.at(2), ElementsAre(Pair(PictureKind::F, FieldsAre("c", "", Vec2(300, 200)))));
  // `#300x200` sets a size, but `#wide` is none, so this picture gets 702 by 798.
  EXPECT_THAT(pictures.at(3), ElementsAre(Pair(PictureKind::F, FieldsAre("d", "", Vec2(702, 798)))));
  EXPECT_EQ(page.GetTips().at(1).at(0).jumpSceneName, "UIGachaTop");
}

TEST(TagTranslation, TipsSayWhereTheirWordStands) {
  const auto tips = Read("a\\n\\nb<b>太</b><kana=かんじ>漢字</kana><pic_s=p>と<jump_t=UIHelp>link</jump_t>").GetTips();
  using testing::FieldsAre;
  // The 5 is the index of 漢 in the last text, counted in characters: a, two line breaks, b and 太
  // come before it. The other long text leaves out the bold 太.
  EXPECT_THAT(tips.at(0), ElementsAre(FieldsAre(1, 0, 4, "", 0, 5, "かんじ", "a\n\nb漢字", "字", "a\n\nb太漢字")));
  // The picture has begun block 1, so counting starts afresh and only と precedes the link.
  EXPECT_THAT(tips.at(1), ElementsAre(FieldsAre(0, 0, 4, "UIHelp", 0, 1, "", "とlink", "k", "とlink")));
}

}  // namespace
}  // namespace VL
