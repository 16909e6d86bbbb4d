/*
 * Fills the `{formula}` parts of a text with a small recursive-descent parser: a sum is made of
 * products, a product of terms, and a term may hold a whole sum again, in brackets or as an
 * argument. Values travel as text and become numbers only where an operation needs them, so a
 * colour can pass through untouched. The formulas share the caller's random generator, so their
 * order decides what each draw gives.
 */
#include "tools/pack/art/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace VL::Pack {
namespace {

// Shadows lean to violet and lights to warm white, as a painter would mix them.
constexpr const char* SHADOW = "#1a1033";
constexpr const char* LIGHT = "#fffdf2";

// Empty words count: "" gives one and "a,,b" gives three. For "a,b" the start goes 0, 2, 4 and
// stops beyond the size of 3. The words point into `list`, whose characters must outlive them.
std::vector<std::string_view> Words(std::string_view list) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start <= list.size(); start += words.back().size() + 1) {
    words.push_back(list.substr(start, list.find(',', start) - start));
  }
  return words;
}

double ToNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must reach the string's closing null, so "12px" is refused rather than read as 12.
  if (error != std::errc() || *end != '\0') throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  return number;
}

// Each step of a calculation is rounded to three decimals here, so 1 / 3 * 3 gives 0.999. Adding
// 0.0 turns a negative zero into 0.
std::string ToText(double number) { return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0); }

std::array<int, 3> ToColor(const std::string& text) {
  int rgb = 0;
  const bool isShort = text.size() == 4;
  if (!text.starts_with('#') || (!isShort && text.size() != 7) ||
      *std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16).ptr != '\0') {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
  }
  // Times 17 doubles a hex digit: the a in "#1a3" is 10, and 170 is aa.
  if (isShort) return {(rgb >> 8) * 17, (rgb >> 4 & 15) * 17, (rgb & 15) * 17};
  return {rgb >> 16, rgb >> 8 & 255, rgb & 255};
}

std::string Mix(const std::string& from, const std::string& to, const std::string& percent) {
  const auto first = ToColor(from), second = ToColor(to);
  // A percentage outside 0 to 100 is held at the nearer end. Mixing #000 and #fff at 50 gives
  // 127.5 per channel, rounded to 128, hence #808080.
  const double share = std::clamp(ToNumber(percent) / 100, 0.0, 1.0);
  const auto channel = [&](int index) { return std::lround(std::lerp(first[index], second[index], share)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

class Parser {
 public:
  Parser(std::string_view text, const Scope& scope, std::minstd_rand& random)
      : _rest(text), _scope(scope), _random(random) {}

  std::string Whole() {
    std::string value = Sum();
    if (!_rest.empty()) throw std::runtime_error(fmt::format("unexpected \"{}\"", _rest));
    return value;
  }

 private:
  // Spaces are dropped even when the wanted character is not there, so a failed try still leaves
  // `_rest` at the next token.
  bool Take(char wanted) {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (!_rest.starts_with(wanted)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Close() {
    if (!Take(')')) throw std::runtime_error("a ) is missing");
  }

  std::string Sum() {
    std::string value = Product();
    while (true) {
      const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
      if (sign == 0) return value;
      // Working from the left makes 10 - 3 - 2 equal 5, not 9.
      value = ToText(ToNumber(value) + sign * ToNumber(Product()));
    }
  }

  std::string Product() {
    std::string value = Term();
    while (true) {
      if (Take('*')) {
        value = ToText(ToNumber(value) * ToNumber(Term()));
      } else if (Take('/')) {
        value = ToText(ToNumber(value) / ToNumber(Term()));
      } else if (Take('%')) {
        value = ToText(std::fmod(ToNumber(value), ToNumber(Term())));
      } else {
        return value;
      }
    }
  }

  std::string Term() {
    if (Take('-')) return ToText(-ToNumber(Term()));
    if (Take('(')) {
      std::string value = Sum();
      Close();
      return value;
    }
    const std::string word(_rest.substr(0, _rest.find_first_of(" +-*/%(),")));
    _rest.remove_prefix(word.size());
    // The tries above have dropped the spaces, so an empty word means that an operator, a bracket
    // or the end stands where a value should.
    if (word.empty()) throw std::runtime_error("a value is missing");
    // What does not begin with a letter is a literal, such as #fff or 12, and is checked only once
    // something calculates with it.
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) return word;
    if (Take('(')) return Call(word, Arguments());
    if (const std::string* value = _scope.Find(word)) return *value;
    throw std::runtime_error(fmt::format("\"{}\" has no value", word));
  }

  std::vector<std::string> Arguments() {
    // The opening bracket is already taken. At least one argument is read, so empty brackets fail
    // in Term.
    std::vector<std::string> arguments = {Sum()};
    while (Take(',')) arguments.push_back(Sum());
    Close();
    return arguments;
  }

  std::string Call(const std::string& name, const std::vector<std::string>& with) {
    const auto is = [&](std::string_view wanted, std::size_t count) { return name == wanted && with.size() == count; };
    if (is("mix", 3)) return Mix(with[0], with[1], with[2]);
    if (is("dark", 2)) return Mix(with[0], SHADOW, with[1]);
    if (is("light", 2)) return Mix(with[0], LIGHT, with[1]);
    if (is("sin", 1)) return ToText(std::sin(ToNumber(with[0]) * std::numbers::pi / 180));
    if (is("cos", 1)) return ToText(std::cos(ToNumber(with[0]) * std::numbers::pi / 180));
    if (is("floor", 1)) return ToText(std::floor(ToNumber(with[0])));
    // The share runs from 0 to 0.9999: a draw whose remainder is 2500 makes rand(10, 20) give
    // 12.5.
    if (is("rand", 2)) return ToText(std::lerp(ToNumber(with[0]), ToNumber(with[1]), _random() % 10000 / 10000.0));
    // The choices repeat in a circle: pick(4, #f00, #0f0, #00f) takes 4 % 3 = 1, which is #0f0.
    // The sign of the index is dropped.
    if (name == "pick" && with.size() > 1)
      return with[1 + std::abs(std::lround(ToNumber(with[0]))) % (with.size() - 1)];
    throw std::runtime_error(fmt::format("there is no function {} of {} values", name, with.size()));
  }

  std::string_view _rest;
  const Scope& _scope;
  std::minstd_rand& _random;
};

}  // namespace

const std::string* Scope::Find(std::string_view name) const {
  if (const auto found = values.find(name); found != values.end()) return &found->second;
  return outer ? outer->Find(name) : nullptr;
}

bool Scope::Holds(std::string_view condition) const {
  const std::size_t equals = condition.find('=');
  const std::string* value = Find(condition.substr(0, equals));
  if (!value) return false;
  if (equals == std::string_view::npos) return !value->empty() && *value != "0";
  // Spaces are not trimmed from the words, and "name=" holds for a value that is empty.
  const auto words = Words(*value);
  return std::ranges::find_first_of(words, Words(condition.substr(equals + 1))) != words.end();
}

std::string FillFormulas(std::string_view text, const Scope& scope, std::minstd_rand& random) {
  std::string filled;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error(fmt::format("{}: a }} is missing", text));
    const std::string_view formula = text.substr(open + 1, close - open - 1);
    filled += text.substr(0, open);
    try {
      filled += Parser(formula, scope, random).Whole();
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{{{}}}: {}", formula, error.what()));
    }
    // Only the text after the bracket is searched again, so a brace inside a filled-in value is
    // not taken for a formula.
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

}  // namespace VL::Pack
