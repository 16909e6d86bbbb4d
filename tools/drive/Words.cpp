/*
 * Reads a step's words through a view that shrinks from the front. Accept and Raw do the taking,
 * and the other readers build on them, so a reader that fails to convert a word has already taken
 * it. The strings belong to the caller and must outlive this object.
 */
#include "tools/drive/Words.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace VL::Drive {
namespace {

constexpr std::pair<std::string_view, double> SECONDS_PER_UNIT[] = {
    {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};

std::optional<double> ParseDuration(std::string_view word) {
  double amount = 0;
  const auto [unit, error] = std::from_chars(word.begin(), word.end(), amount);
  if (error != std::errc()) return std::nullopt;
  for (const auto& [name, seconds] : SECONDS_PER_UNIT) {
    // The whole remainder must be a unit: `1.5m` gives 90, while `5min` and a bare `5` are no
    // durations.
    if (name == std::string_view(unit, word.end())) return amount * seconds;
  }
  return std::nullopt;
}

}  // namespace

std::string_view Words::Peek() const { return AtEnd() ? std::string_view() : _words.front(); }

bool Words::Accept(std::string_view keyword) {
  // Peek gives an empty text at the end, which an empty keyword would equal; AtEnd keeps subspan
  // from running past the end.
  if (AtEnd() || Peek() != keyword) return false;
  _words = _words.subspan(1);
  return true;
}

void Words::Expect(std::string_view keyword) {
  if (!Accept(keyword)) throw Failure(fmt::format("expected the word '{}'", keyword));
}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Failure(fmt::format("did not expect '{}'", Peek()));
}

const std::string& Words::Raw(std::string_view what) {
  if (AtEnd()) throw Failure(fmt::format("expected {}", what));
  // The reference stays good after the next line, which moves the view and not the strings.
  const std::string& word = _words.front();
  _words = _words.subspan(1);
  return word;
}

std::string Words::Text(std::string_view what) { return Unquote(Raw(what)); }

int Words::Integer(std::string_view what) {
  const std::string_view word = Raw(what);
  int number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Refuses digits with a tail, such as `12x`, and numbers too large for an int.
  if (error != std::errc() || end != word.end()) throw Failure(fmt::format("expected {}, not '{}'", what, word));
  return number;
}

double Words::Duration() {
  const std::string& word = Raw("a duration");
  if (const auto seconds = ParseDuration(word)) return *seconds;
  throw Failure(fmt::format("expected a duration such as 2s, not '{}'", word));
}

bool Words::IsDurationNext() const { return ParseDuration(Peek()).has_value(); }

Json Words::Value() {
  const std::string& word = Raw("a value");
  // Parsing without exceptions marks bad input as discarded: `5` becomes a number, `"5"` a text,
  // and `abc` falls back to the text "abc".
  Json value = Json::parse(word, nullptr, false);
  return value.is_discarded() ? Json(word) : value;
}

}  // namespace VL::Drive
