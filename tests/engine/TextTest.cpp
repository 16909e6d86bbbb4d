/*
 * Checks how a text element breaks its lines, reads its tags, fits its box and builds its mesh.
 * Each test gets a fresh Text from Make and then reads the finished layout, the node's size or the
 * vertices. The expected figures follow from font size 20, at which a full-width character
 * advances 20 units and a line takes 26, so a width of 100 holds five characters.
 */
#include "engine/text/Text.h"

#include <gmock/gmock.h>

#include "base/Strings.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

class Texts : public EngineFixture {
 protected:
  Text& Make(const std::string& attributes, std::string_view content) {
    Text& text = Build<Text>("<text fontSize='20' " + attributes + "/>");
    text.SetText(content);
    Step();
    return text;
  }

  // With "|" where each line after the first begins.
  static std::string Lines(const Text& text) {
    // A newline has a glyph of its own in the line that it ends, so it shows up in the returned
    // string before the "|".
    const TextLayout& layout = text.GetLayout();
    std::string lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      // The first line is recognised by its address, so the loop has to go over references and not
      // copies.
      if (&line != &layout.Lines().front()) lines += '|';
      for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) lines += Strings::ToUtf8(layout.Glyphs()[i].code);
    }
    return lines;
  }
};

// Each pair holds the content and its expected lines. A full stop may not begin a line, so the
// character before it moves down too, and an opening bracket may not end one. A Latin word moves
// whole. Where no break is allowed, as in a run of full stops, the line is cut at the width, and a
// final newline opens an empty last line.
TEST_F(Texts, WrapByTheJapaneseRules) {
  for (const auto& [content, lines] : std::initializer_list<std::pair<const char*, const char*>>{
           {"あいうえおかき", "あいうえお|かき"},
           {"あいうえお。か", "あいうえ|お。か"},
           {"あいうえおる。", "あいうえ|おる。"},
           {"あいうえおかきくけこさ\nし", "あいうえお|かきくけ|こさ\n|し"},
           {"あいうえ「お」", "あいうえ|「お」"},
           {"あいうQUEST", "あいう|QUEST"},
           {"one two three", "one two |three"},
           {"。。。。。。", "。。。。。|。"},
           {"あいうえお\nか\n", "あいうえお\n|か\n|"},
           {"", ""},
       }) {
    EXPECT_EQ(Lines(Make("width='100'", content)), lines);
  }
  // Even a width below one character keeps one on each line, so wrapping still comes to an end.
  EXPECT_EQ(Lines(Make("width='5'", "あい")), "あ|い");
  // Two characters fit a width of 40, which makes three lines. The third is dropped because three
  // lines would need 78 of the 50 units.
  EXPECT_EQ(Lines(Make("size='40 50' truncate='true'", "あいうえお")), "あい|うえ");
}

TEST_F(Texts, TagsNestAndAnythingElseIsText) {
  const Text& text = Make("", "<color=#f00>a<b><color=blue><size=40>b</size></color></b>c</color>d");
  const auto& glyphs = text.GetLayout().Glyphs();
  ASSERT_EQ(text.PlainText(), "abcd");
  // The innermost tag wins, and closing it brings back what the enclosing tag had set, as glyph 2
  // shows. Glyph 3 lies outside every colour tag and so carries no colour of its own.
  EXPECT_EQ(glyphs[1].color, Color::Hex(0x0000ff));
  EXPECT_EQ(glyphs[1].size, 40);
  EXPECT_EQ(glyphs[1].typeface, Typeface::SansBold);
  EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(glyphs[2].typeface, Typeface::Sans);
  EXPECT_FALSE(glyphs[3].color);

  // Unmatched, unclosed, unknown and badly valued tags stay in the text letter by letter, so
  // nothing that was written disappears.
  for (const char* broken : {"1<2", "<<", "a</b>", "<b>x", "<color=>x</color>", "<size=big>x</size>", "<hr>"}) {
    EXPECT_EQ(Make("", broken).PlainText(), broken);
  }
  EXPECT_EQ(Make("rich='false'", "<b>x</b>").PlainText(), "<b>x</b>");
}

TEST_F(Texts, BestFitTakesTheLargestSizeThatFits) {
  // Five characters in 80 units leave 16 for each. With a minimum of 18 the search stops there,
  // although 90 units then overrun the box. In the last case wrapping gives two lines, 52 high in
  // a box of 60, so the size stays at 20.
  EXPECT_EQ(Make("size='80 30' wrap='false' minFontSize='10'", "あいうえお").GetLayout().FontSize(), 16);
  EXPECT_EQ(Make("size='80 30' wrap='false' minFontSize='18'", "あいうえお").GetLayout().FontSize(), 18);
  EXPECT_EQ(Make("size='80 60' minFontSize='10'", "あいうえお").GetLayout().FontSize(), 20);
}

TEST_F(Texts, TheBoxFollowsTheTextUnlessItIsGiven) {
  Text& text = Make("letterSpacing='2' lineSpacing='2'", "あいう\nえ");
  // Letter spacing goes only between characters: 3 * 20 + 2 * 2 = 64. Line spacing is a factor on
  // the advance to the next line: 26 + 2 * 26 = 78.
  EXPECT_EQ(text.GetNode().Size(), Vec2(64, 78));
  EXPECT_EQ(text.GetLayout().LineCount(), 2u);
  EXPECT_EQ(Make("width='40'", "あいうえお").GetNode().Height(), 78);
}

TEST_F(Texts, PositionsCountUtf16UnitsWithoutTags) {
  // The first character is a surrogate pair and counts as two units, so the second line starts at
  // 2 + 1 + 1 = 4, newline included. Each line is 40 wide and right-aligned in 100, so it begins
  // at x 60.
  const TextLayout& layout = Make("size='100' pivot='0 1' align='right' valign='top'", "<b>𠮟</b>る\nあい").GetLayout();
  EXPECT_EQ(layout.Lines()[1].start, 4u);
  EXPECT_FLOAT_EQ(layout.CharacterPosition(2).x, 80);
  EXPECT_FLOAT_EQ(layout.CharacterPosition(4).x, 60);
  EXPECT_FLOAT_EQ(layout.CharacterPosition(4).y, -29);
  // An index past the end gives the position after the last character.
  EXPECT_FLOAT_EQ(layout.CharacterPosition(99).x, 100);
  EXPECT_EQ(layout.IndexAt({83, -40}), 5u);
}

TEST_F(Texts, OutlinesAreDrawnOutermostFirstAndFadeWithTheText) {
  Text& text = Make("color='#ffffff80' outline='#f00 1, #00f 3'", "あ");
  text.SetOutlineColor(Color::BLACK);
  const auto vertices = text.GetMesh().Vertices();
  // One character takes six vertices in each layer, and there are three layers: the outline of 3,
  // the outline of 1 and the text itself. SetOutlineColor changed only the first outline listed,
  // which is drawn second. Both outlines take the text's alpha of 128.
  ASSERT_EQ(vertices.size(), 18u);
  EXPECT_EQ(vertices[0].color, Color::Bytes(0, 0, 255, 128));
  EXPECT_EQ(vertices[6].color, Color::Bytes(0, 0, 0, 128));
  text.SetOutlineEnabled(false);
  EXPECT_EQ(text.GetMesh().Vertices().size(), 6u);
}

}  // namespace
}  // namespace VL
