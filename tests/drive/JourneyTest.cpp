/*
 * Writes small scripts into a temporary folder, plays them and compares the outcome: the failure
 * message, or "passed" when Play returns no value. Report overwrites test.play and opens a fresh
 * Session on each call, while the folder lasts for the whole test, so files written before or
 * during a call can still be read after it.
 */
#include "tools/drive/Journey.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "tests/support/TempFolder.h"

namespace VL::Drive {
namespace {

using testing::HasSubstr;

class JourneyTest : public testing::Test {
 protected:
  std::string Report(const std::string& script) {
    Files::Write(folder.Path() / "test.play", script);
    Session session({.out = folder.Path()});
    return Play(folder.Path() / "test.play", session).value_or("passed");
  }

  TempFolder folder;
};

// A driver that passed these would let every journey pass.
TEST_F(JourneyTest, FailsWithTheLineAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"# a comment\njump", "test.play:2: jump\n  'jump' is not a step"},
      {"wait \"open", "test.play:1: a quote is not closed"},
      {"wait 1s twice", "did not expect 'twice'"},
      {"tap #ok", "the game is not running"},
      {"fault \"never\"", "an expected fault never came: never"},
      {"include test.play", "includes itself"},
      {"expect requests /load 1 within 0s", "it is 0"},
      {"open PagersScene\nexpect text \"ページ 1\" within 0.1s", "not so after 0.1 s"},
      {"open PagersScene\nopen EngineScene\ntap #entry0", "the touch would land on"},
  };
  for (const auto& [script, reason] : cases) EXPECT_THAT(Report(script), HasSubstr(reason));
  EXPECT_TRUE(Files::Exists(folder.Path() / "failure.png"));
}

TEST_F(JourneyTest, IncludesStepsWithArgumentsAndKeepsEachDevicesFiles) {
  // The include passes name as $1 and "a # b" as $2. The # inside the quoted argument has to
  // survive, while the one in this file starts a comment.
  Files::Write(folder.Path() / "keep.steps", "device pref $1 $2  # and a comment");
  EXPECT_EQ(Report("include keep.steps name \"a # b\"\n"
                   "device use second\n"
                   "expect pref name null\n"
                   "device use first\n"
                   "expect file nowhere or pref name \"a # b\"\n"),
            "passed");
}

}  // namespace
}  // namespace VL::Drive
