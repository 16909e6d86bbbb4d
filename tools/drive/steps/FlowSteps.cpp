/*
 * Registers the steps that start, stop, pace and inspect the game. Each handler takes its
 * arguments from the Words in the order a script writes them, so the order of the reads is the
 * grammar of the step. `wait` and `expect` share AwaitCondition and differ only in their default
 * patience, while `if` and `repeat` hand the rest of their line to RunStep and so can hold another
 * step.
 */
#include <fmt/format.h>

#include "app/screen/MVPManager.h"
#include "engine/markup/Instantiate.h"
#include "main/Game.h"
#include "platform/Device.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Steps.h"
#include "tools/drive/Target.h"

// Starting and ending the game, waiting, and looking.

namespace VL::Drive {
namespace {

constexpr double WAIT_PATIENCE = 60;
constexpr double EXPECT_PATIENCE = 5;

// Saves the preferences before the kill, which the plain `kill` step does not ask for.
void Quit(Session& session, Words&) {
  session.Phone().Prefs().Save();
  session.Kill();
}

void Open(Session& session, Words& words) {
  // The same launch as `launch bare`, made only when no game is running yet.
  if (!session.IsRunning()) session.Launch(false);
  Instantiate(words.Text("a template's name"), MVPManager::Inst().UICanvas());
  session.Step();
}

void GoTo(Session& session, Words& words) {
  session.RunningGame();
  const std::string name = words.Text("a screen's name");
  const std::optional<EUINames> screen = TryParseEUINames(name);
  if (!screen) throw Failure(fmt::format("there is no screen {}", name));
  // Stays empty when nothing follows the name. `goto X true` passes a boolean and `goto X 5` the
  // integer 5.
  ScreenContext context;
  if (words.Accept("true")) {
    context = true;
  } else if (!words.AtEnd()) {
    context = words.Integer("a number as the context");
  }
  MVPManager::Inst().ChangeView(*screen, context);
  session.Step();
}

void AwaitCondition(Session& session, Words& words, double patience) {
  const Condition condition = ReadCondition(session, words);
  patience = ReadPatience(words, patience);
  const double steadyFor = words.Accept("for") ? words.Duration() : 0;
  // All words are read before any time passes, so a misspelt ending fails at once and not after
  // the wait.
  words.ExpectEnd();
  if (!session.StepUntil(condition.holds, patience)) return Conclude(condition, false, patience);
  // This wait is turned round: success means that the condition stopped holding within the time.
  // Without `for` the time is 0.
  if (session.StepUntil([&] { return !condition.holds(); }, steadyFor)) throw Failure("it held, but did not last");
  Conclude(condition, true, patience);
}

void Wait(Session& session, Words& words) {
  if (words.IsDurationNext()) return session.StepSeconds(words.Duration());
  AwaitCondition(session, words, WAIT_PATIENCE);
}

void If(Session& session, Words& words) {
  // The condition is looked at once, without waiting.
  const Condition condition = ReadCondition(session, words);
  words.Expect("then");
  Words step(words.TakeRest());
  if (condition.holds()) RunStep(session, step);
}

void Repeat(Session& session, Words& words) {
  const int count = words.Integer("a count");
  const Words step(words.TakeRest());
  for (int i = 0; i < count; ++i) {
    // Running a step uses up its words, so each round needs a fresh copy. A count of zero or less
    // runs nothing.
    Words again = step;
    RunStep(session, again);
  }
}

void Tree(Session&, Words& words) {
  const Target target(words.AtEnd() ? "#screen" : words.Raw("a target"));
  for (const Node* node : target.Find()) fmt::print("{}", DescribeTree(*node));
}

const RegisterSteps STEPS{
    {"launch", [](Session& session, Words& words) { session.Launch(!words.Accept("bare")); }},
    {"kill", [](Session& session, Words&) { session.Kill(); }},
    {"quit", Quit},
    {"close", [](Session& session, Words&) { session.CloseWindow(); }},
    {"pause", [](Session& session, Words&) { session.RunningGame().SetPaused(true); }},
    {"resume", [](Session& session, Words&) { session.RunningGame().SetPaused(false); }},
    {"open", Open},
    {"goto", GoTo},
    {"wait", Wait},
    {"expect", [](Session& session, Words& words) { AwaitCondition(session, words, EXPECT_PATIENCE); }},
    {"skip", [](Session& session, Words& words) { session.Time().Advance(TimeSpan::FromSeconds(words.Duration())); }},
    {"if", If},
    {"repeat", Repeat},
    {"shot", [](Session& session, Words& words) { session.Shoot(words.Text("a name")); }},
    {"tree", Tree},
    {"fault", [](Session& session, Words& words) { session.Reports().Expect(words.Text("a part of its text")); }},
    {"allow", [](Session& session, Words& words) { session.Reports().Allow(words.Text("a part of a fault's text")); }},
};

Condition HasFault(Session& session, Words& words) {
  return {.holds = [&session, part = words.Text("a part of its text")] { return session.Reports().HasSeen(part); }};
}

const RegisterConditions CONDITIONS{{"fault", HasFault}};

}  // namespace
}  // namespace VL::Drive
