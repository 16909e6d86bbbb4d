#include <gtest/gtest.h>

#include "ui/text/ItemNameText.h"

namespace VL {
namespace {

// The names of the sample game's items and equipment, and what a player reads as their words.
TEST(BreakItemNameTest, BreaksBetweenWordsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"エルマーレの古地図", "エルマーレの\n古地図"},
      {"支給スタミナポーション", "支給\nスタミナポーション"},
      {"ミスリル鉱石", "ミスリル\n鉱石"},
      {"見習いの書", "見習いの\n書"},
      {"APドリンク(小)", "APドリンク\n(小)"},
      {"聖鎧ソルヴァン", "聖鎧\nソルヴァン"},
      // One word, or a kanji with its own kana: nowhere to break.
      {"スタミナポーション", "スタミナポーション"},
      {"流れ", "流れ"},
      {"", ""},
      // A name that already has its lines keeps them.
      {"一行\nふたつめ", "一行\nふたつめ"},
  };
  for (const auto& [name, lines] : cases) EXPECT_EQ(ItemNameText::Break(name), lines) << name;
}

}  // namespace
}  // namespace VL
