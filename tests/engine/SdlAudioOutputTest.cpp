#include "engine/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace VL {
namespace {

// Linux's own sound library is the one that complains when there is no card to open, so the test takes it even where a
// sound server would have been chosen first.
TEST(SdlAudioOutputTest, OpensTheLoudspeakersOrGoesSilentWithoutAWordOnTheTerminal) {
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  const std::string before = chosen ? chosen : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  {
    const auto output = OpenSdlAudioOutput();
  }
  const std::string written = testing::internal::GetCapturedStderr();
  chosen ? setenv("SDL_AUDIODRIVER", before.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(written, "");
}

}  // namespace
}  // namespace VL
