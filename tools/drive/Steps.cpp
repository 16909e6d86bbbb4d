/*
 * Keeps the words that journeys may use and runs what they name. Registering objects fill one
 * table for steps and one for condition readers; RunStep and ReadCondition take a name from the
 * words, look it up and hand the remaining words to the function found. A condition is only built
 * here; whoever waits for it asks `holds` and then calls Conclude.
 */
#include "tools/drive/Steps.h"

#include <fmt/ranges.h>

#include <map>
#include <ranges>

namespace VL::Drive {
namespace {

template <class Entry>
std::map<std::string_view, Entry>& Table() {
  // Made at first use, so objects in other files can register during static initialisation in
  // whatever order they are built. The keys are views, so the names must outlive the table, as
  // literals do.
  static std::map<std::string_view, Entry> table;
  return table;
}

template <class Entry>
Entry ReadName(Words& words, std::string_view what) {
  const std::string& name = words.Raw(what);
  if (const auto found = Table<Entry>().find(name); found != Table<Entry>().end()) return found->second;
  throw Failure(fmt::format("'{}' is not {}: {}", name, what, fmt::join(std::views::keys(Table<Entry>()), " ")));
}

Condition ReadOneCondition(Session& session, Words& words) {
  if (!words.Accept("not")) return ReadName<ConditionReader>(words, "a condition")(session, words);
  const Condition opposite = ReadOneCondition(session, words);
  // `not` covers one condition: `not a or b` means (not a) or b. The inner onMet is dropped, since
  // it belongs to the condition being true.
  return {.holds = [holds = opposite.holds] { return !holds(); }, .describe = opposite.describe};
}

}  // namespace

RegisterSteps::RegisterSteps(std::initializer_list<std::pair<std::string_view, Step>> steps) {
  Table<Step>().insert(steps.begin(), steps.end());
}

RegisterConditions::RegisterConditions(std::initializer_list<std::pair<std::string_view, ConditionReader>> conditions) {
  Table<ConditionReader>().insert(conditions.begin(), conditions.end());
}

void RunStep(Session& session, Words& words) {
  ReadName<Step>(words, "a step")(session, words);
  // Checked after the step has run, because only the step knows how many words it takes.
  words.ExpectEnd();
}

Condition ReadCondition(Session& session, Words& words) {
  Condition first = ReadOneCondition(session, words);
  if (!words.Accept("or")) return first;
  const Condition rest = ReadCondition(session, words);
  // `a or b or c` nests as a or (b or c). On success the first is asked again, to run the onMet of
  // the side that holds.
  return {.holds = [=] { return first.holds() || rest.holds(); },
          .describe = first.describe,
          .onMet = [=] { Conclude(first.holds() ? first : rest, true, 0); }};
}

double ReadPatience(Words& words, double fallback) { return words.Accept("within") ? words.Duration() : fallback; }

void Conclude(const Condition& condition, bool wasMet, double seconds) {
  if (!wasMet) {
    // A condition may leave out `describe` and `onMet`; calling an empty std::function would
    // throw, hence both tests.
    throw Failure(fmt::format("not so after {} s{}", seconds, condition.describe ? "; " + condition.describe() : ""));
  }
  if (condition.onMet) condition.onMet();
}

}  // namespace VL::Drive
