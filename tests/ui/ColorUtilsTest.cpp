/*
 * Checks the edges of the colour lookups: the last value each one knows, the first it does not
 * know, and the fallback it then gives. A Logger collects the lines written meanwhile, so the test
 * also sees which fallbacks are reported.
 */
#include "ui/ColorUtils.h"

#include <gmock/gmock.h>

#include "base/Log.h"

namespace VL {
namespace {

using namespace ColorUtils;
using testing::HasSubstr;

TEST(ColorUtils, LookupsStopAtTheEndsOfTheirRanges) {
  std::vector<std::string> log;
  const Logger logger([&](LogLevel, const std::string& line) { log.push_back(line); });
  EXPECT_EQ(GetElementColor(EEffectElement{19}), ElementDraakColor);
  EXPECT_EQ(GetElementColor(ECharacterStatus::FIRE), ElementFireColor);
  EXPECT_EQ(GetElementColor(ECharacterStatus::SHOOT), Color::GRAY);
  EXPECT_EQ(GetSighRarityColor(5), ItemRarityColor_5);
  EXPECT_EQ(GetSighRarityColor(6), Color::BLACK);
  EXPECT_EQ(ToRGBA(0x2db6ff28), Color::Bytes(0x2d, 0xb6, 0xff, 0x28));

  EXPECT_EQ(GetElementColor(EEffectElement{20}), Color::WHITE);
  EXPECT_EQ(GetElementColor(ECharacterStatus::NO_ATTRIBUTE), Color::WHITE);
  EXPECT_EQ(GetColorCode("3a80b0"), "3a80b0");
  // Exactly three lines, from the last three lookups. The grey for SHOOT and the black for rarity
  // 6 are given without a word.
  EXPECT_THAT(log, testing::ElementsAre(HasSubstr("not setting element : 20"), HasSubstr("not setting element : 21"),
                                        HasSubstr("undefined color3a80b0")));
}

}  // namespace
}  // namespace VL
