#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Words.h"

// The vocabulary of journeys. Any file of the driver or of tests/scenes adds to it:
//
//   const RegisterSteps STEPS{{"jump", [](Session& session, Words& words) { ... }}};

namespace VL::Drive {

/// Takes the words that follow its name, and does what they say.
using Step = void (*)(Session& session, Words& words);

struct Condition {
  /// Asked again and again, so it changes nothing.
  std::function<bool()> holds;
  /// What there is instead, for the failure's message.
  std::function<std::string()> describe;
  /// Runs once, when a step has found that it holds.
  std::function<void()> onMet;
};
using ConditionReader = Condition (*)(Session& session, Words& words);

struct RegisterSteps {
  RegisterSteps(std::initializer_list<std::pair<std::string_view, Step>> steps);
};

struct RegisterConditions {
  RegisterConditions(std::initializer_list<std::pair<std::string_view, ConditionReader>> conditions);
};

void RunStep(Session& session, Words& words);
/// Reads `[not] NAME ...`, and any more of these joined by `or`.
Condition ReadCondition(Session& session, Words& words);
/// Reads `within DURATION`, if it follows.
double ReadPatience(Words& words, double fallback);
/// Ends a wait for `condition`: fails the journey unless it was met.
void Conclude(const Condition& condition, bool wasMet, double seconds);

}  // namespace VL::Drive
