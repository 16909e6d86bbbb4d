/*
 * Parses small scores from text and checks the notes they produce and the errors that mistakes
 * raise.
 */
#include "tools/pack/sound/Score.h"

#include <gmock/gmock.h>

namespace VL::Pack {
namespace {

TEST(Score, PartsRepeatAndFollowTheChords) {
  // At tempo 120 a beat lasts 0.5 seconds, so two bars of 2 beats make a loop of 2. The harp's
  // pattern repeats over both chords, and the flute enters in bar 2, at 1.
  const Score score =
      Score::Parse("tempo 120\nmeter 2\nchords C Am\n# a comment\nharp step=1\n  1+2 -\nflute from=2 C#5>D5 . . .");
  EXPECT_EQ(score.loopLength, 2);
  std::vector<std::array<float, 4>> notes;
  for (const Note& note : score.notes) notes.push_back({note.start, note.length, note.pitch, note.endPitch});
  EXPECT_EQ(notes,
            (decltype(notes){{0, 1, 60, 60}, {0, 1, 64, 64}, {1, 1, 57, 57}, {1, 1, 60, 60}, {1, 0.25f, 73, 74}}));
}

TEST(Score, AMistakeIsReportedWithItsLine) {
  for (const char* line : {"kazoo C4", "harp H4", "harp C4 D4 |", "harp 1", "harp loud=1 C4", "chords Cx", "tempo"}) {
    EXPECT_THAT([&] { Score::Parse(line); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(line)));
  }
}

}  // namespace
}  // namespace VL::Pack
