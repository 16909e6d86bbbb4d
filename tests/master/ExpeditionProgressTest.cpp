#include <gtest/gtest.h>

#include "master/ExStructs.h"

namespace VL {
namespace {

TEST(ExpeditionProgressTest, OneReturnAddsWhatThePartysPowerIsWorthAgainstTheSquare) {
  struct Case {
    int now, power, difficulty;
    const char* term;
    int parties, next;
  };
  const Case cases[] = {
      {30, 2000, 300, "4", 2, 38},   // 12 returns to complete it
      {30, 2000, 300, "4", 3, 39},   // a third party adds one more
      {0, 1000, 50, "2", 2, 100},    // at least one return
      {0, 5000, 2400, "6", 2, 1},    // at most a hundred
      {95, 9000, 1200, "8", 2, 96},  // v is about 81.8, in single precision
      {40, 0, 300, "4", 2, 40},      // no power, no progress
      {99, 3000, 50, "4", 3, 100},   // never beyond complete
  };
  for (const Case& c : cases) {
    StructExpeditionSquareInfo info;
    info.difficulty = c.difficulty;
    info.term = c.term;
    const auto progress = ExStructExpeditionSquareInfo::GetProgress(info, c.power, c.parties);
    EXPECT_EQ(ExStructExpeditionSquareInfo::GetNextProgress(c.now, progress.addition), c.next)
        << c.now << "% with " << c.power << " against " << c.difficulty;
  }
}

}  // namespace
}  // namespace VL
