/*
 * Turns the comparison in a script line into a condition to be tested later. ReadComparison takes
 * the operator and the value off the words, finds the matching function in TESTS and binds both to
 * `actual`, which is asked again whenever the condition is tested or described.
 */
#include "tools/drive/Comparison.h"

#include <algorithm>

namespace VL::Drive {
namespace {

using Test = bool (*)(const Json& actual, const Json& wanted);

// A string comes without its quotes, so the text 12 and the number 12 look alike. Invalid UTF-8 is
// replaced, where dump would otherwise throw.
std::string AsText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Labels and preferences hold numbers as texts.
bool Equals(const Json& actual, const Json& wanted) { return actual == wanted || AsText(actual) == AsText(wanted); }

// Text that does not parse as a number makes every ordering false, so `<` and `>=` can both fail
// for the same value.
template <class Order>
bool IsOrdered(const Json& actual, const Json& wanted) {
  const Json number = Json::parse(AsText(actual), nullptr, false);
  return number.is_number() && wanted.is_number() && Order()(number.get<double>(), wanted.get<double>());
}

constexpr std::pair<std::string_view, Test> TESTS[] = {
    {"=", Equals},
    {"!=", [](const Json& actual, const Json& wanted) { return !Equals(actual, wanted); }},
    {"<", IsOrdered<std::less<>>},
    {"<=", IsOrdered<std::less_equal<>>},
    {">", IsOrdered<std::greater<>>},
    {">=", IsOrdered<std::greater_equal<>>},
    {"contains",
     [](const Json& actual, const Json& wanted) { return AsText(actual).find(AsText(wanted)) != std::string::npos; }},
};

}  // namespace

Condition ReadComparison(Words& words, std::function<Json()> actual) {
  const auto named = std::ranges::find_if(TESTS, [&](const auto& test) { return words.Accept(test.first); });
  // Without an operator the value is tested for equality.
  const Test test = named == std::end(TESTS) ? Equals : named->second;
  return {.holds = [=, wanted = words.Value()] { return test(actual(), wanted); },
          .describe = [=] { return "it is " + AsText(actual()); }};
}

}  // namespace VL::Drive
