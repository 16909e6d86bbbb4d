/*
 * Checks the parts of a scene that need no screen: the markup of its lines, the typewriter that
 * reveals them, the way characters enter and leave, and the values of effects. The tests work on
 * tables of input and expected result. TagSettings turns a message into rich text, plain text,
 * options and tips, whereas Typewriter takes text that is already rich.
 */
#include <gtest/gtest.h>

#include "scenario/TagSettings.h"
#include "scenario/effects/EffectBase.h"
#include "scenario/view/CharacterFadeType.h"
#include "scenario/view/Typewriter.h"

namespace VL {
namespace {

TagSettings Parsed(std::string_view message) {
  TagSettings tag;
  tag.SetTagText(message);
  return tag;
}

TEST(SceneMarkup, GivesTheRichAndThePlainText) {
  // A null rich text means that only the plain one is compared. Both spellings of the line break
  // become a real one, readings in kana drop out, and a tag that is unknown or never closed stays
  // as written.
  const struct {
    const char *message, *rich, *plain;
  } cases[] = {
      {"0", "", ""},
      {"あ¥nい\\nう", "あ\nい\nう", "あ\nい\nう"},
      {"<color=red>A</color>B", "<color=#ff0000>A</color>B", "AB"},
      {"<keyword=1><kana=いし>石</kana></keyword>", "<color=#95C3CF>石</color>", "石"},
      {"<size=30>A</size><size=BIG1>B</size><end>", "A<size=35>B</size>", "AB"},
      {"<b>A<pic_s=x>B<", "<b>A<pic_s=x>B<", "<b>A<pic_s=x>B<"},
      {"<b>0</b><b>1</b><b>2</b><b>3</b><b>4</b><b>5</b><b>6</b><b>7</b><b>8</b><b>9</b>X", nullptr, "0123456789X"},
  };
  for (const auto& [message, rich, plain] : cases) {
    if (rich) EXPECT_EQ(Parsed(message).GetText(true), rich);
    EXPECT_EQ(Parsed(message).GetText(false), plain);
  }
}

TEST(SceneMarkup, NumbersTheOptionsThatHaveTextAndFindsTheirJumps) {
  // The empty option gets no number, so B is 2. The jump is the number given, -1 for an option
  // that ends the scene, and -2 where none is found, as for C, whose jump follows a nested tag,
  // and for D, which stands outside any option.
  const TagSettings tag = Parsed(
      "<select><quest>A<jump=5></quest><quest></quest><quest>B<end></quest><quest><b>C</b><jump=9></quest>D</select>");
  std::vector<std::string> options;
  for (const auto& [text, jumpID, index] : tag.GetSelect())
    options.push_back(fmt::format("{} {} {}", index, text, jumpID));

  EXPECT_EQ(options, (std::vector<std::string>{"1 A 5", "2 B -1", "3 C -2", "4 D -2"}));
  // The end tag belongs to option B and does not end the whole line.
  EXPECT_FALSE(tag.GetEnd());
  EXPECT_TRUE(Parsed("<select></select>").GetSelect().empty());
}

TEST(SceneMarkup, PlacesANestedWordInTheWholeLine) {
  // The plain text is あ, a break, の, 記, 憶, 石, so the keyword starts at index 3 and the word with a
  // reading at 4. Lines count from 0. Lengths come to two for each character here: 6 for 記憶石 and 2
  // for 憶.
  const std::vector<TipsInfo> tips = Parsed("あ¥nの<keyword=2>記<kana=おく>憶</kana>石</keyword>").GetTips();

  ASSERT_EQ(tips.size(), 2);
  EXPECT_EQ(std::tuple(tips[0].keywordID, tips[0].line, tips[0].wordStartIdx, tips[0].length), std::tuple(2, 1, 3, 6));
  EXPECT_EQ(std::tuple(tips[1].kana, tips[1].wordStartIdx, tips[1].length), std::tuple("おく", 4, 2));
  EXPECT_EQ(std::pair(tips[0].scan, tips[1].scan), std::pair(2, 4)) << "の, then の記, on the second line";
  EXPECT_EQ(tips[1].strOriginal, "あ\nの記憶石");
}

TEST(Typewriter, ShowsACharacterOrAWholeSpanAtATime) {
  // A coloured span appears in one step, together with the span inside it, so the length goes from
  // 1 to 3. The text still to come is already there in a transparent colour, without its own tags.
  // The lone "<" at the end opens no tag and counts as a character.
  const std::string span = "<color=#111111>い<color=#222222>う</color></color>";
  Typewriter typewriter("あ" + span + "<");
  EXPECT_EQ(typewriter.ShownLength(), 0);
  const std::pair<std::string, int> steps[] = {
      {"あ<color=#00000000>いう<</color>", 1}, {"あ" + span + "<color=#00000000><</color>", 3}, {"あ" + span + "<", 4}};
  for (const auto& [shown, length] : steps) {
    EXPECT_FALSE(typewriter.IsDone());
    typewriter.Advance();
    EXPECT_EQ(typewriter.Shown(), shown);
    EXPECT_EQ(typewriter.ShownLength(), length) << "the plain characters that have appeared, tags not counted";
  }
  EXPECT_TRUE(typewriter.IsDone());
}

TEST(SceneCharacters, TheEntranceFollowsFromTheLastRow) {
  using enum CharacterFadeType;
  // The same change of lineup can give another type when isEffect differs: from 0 to 1 is FadeIn
  // without it and EffectIn with it.
  const struct {
    Lineup now, previous;
    bool isEffect;
    CharacterFadeType type;
  } cases[] = {
      {{1}, {0}, false, FadeIn},           {{1}, {0}, true, EffectIn},          {{1}, {2}, true, InFrame},
      {{1}, {2, {0, 1}}, true, Shift},     {{0}, {1}, false, FadeOut},          {{0}, {1}, true, EffectOut},
      {{0, {1, 0}}, {1}, false, OutFrame}, {{0, {1, 2}}, {0}, false, OutFrame},
  };
  for (const auto& [now, previous, isEffect, type] : cases) EXPECT_EQ(GetFadeType(now, previous, isEffect), type);
}

TEST(SceneEffects, ReadTheirValues) {
  EXPECT_EQ(EffectBase::CastColor("black"), Color::BLACK);
  EXPECT_EQ(EffectBase::CastColor("ff000080"), Color::Bytes(255, 0, 0, 128));
  // A colour that is neither a known name nor written in full digits falls back to white.
  for (const char* unreadable : {"", "f00", "purple"}) EXPECT_EQ(EffectBase::CastColor(unreadable), Color::WHITE);
  EXPECT_EQ(EffectBase::GetEffectTime("SHAKE_SHORT"), 0.5f);
  EXPECT_EQ(EffectBase::GetEffectTime("3"), 3);
  // A time is a known name or a whole number, so a fraction reads as 0.
  EXPECT_EQ(EffectBase::GetEffectTime("1.5"), 0);
}

}  // namespace
}  // namespace VL
