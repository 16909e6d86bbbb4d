/*
 * Walks the markup from left to right, taking either one tag or one run of text at a time. Styler
 * holds a separate stack for each kind of tag, so kinds may overlap without nesting properly, and
 * Append stamps the innermost values on each character. Whatever Styler refuses as a tag goes
 * through as text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/Strings.h"

namespace VL {
namespace {

// Counts both brackets, and bounds the search for the closing one.
constexpr size_t LONGEST_TAG = 24;
constexpr int LARGEST_SIZE = 300;
constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"},  {"white", "#ffffff"}, {"grey", "#808080"}, {"red", "#ff0000"},  {"orange", "#ffa500"},
    {"yellow", "#ffff00"}, {"green", "#008000"}, {"cyan", "#00ffff"}, {"blue", "#0000ff"},
};

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, code] : COLOR_NAMES) {
    if (name == value) return Color::Parse(code);
  }
  return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value) {
  int size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a number: 30px is refused, and its tag then shows as text.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // The lower bound matters, as a size of 0 would mean the text's own.
  return std::clamp(size, 1, LARGEST_SIZE);
}

// The values of one kind of tag that are open at some point of a text, innermost last.
template <typename T>
class OpenTags {
 public:
  // An unreadable value opens nothing, and the false result makes the tag ordinary text.
  bool Open(std::optional<T> value) {
    if (value) _values.push_back(*value);
    return value.has_value();
  }

  bool Close() {
    // A closing tag with nothing to close is likewise shown as text.
    if (_values.empty()) return false;
    _values.pop_back();
    return true;
  }

  std::optional<T> Current() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

 private:
  std::vector<T> _values;
};

class Styler {
 public:
  // False when `tag`, the text between the brackets, is none of ours. `rest` is what follows it.
  bool Apply(std::string_view tag, std::string_view rest) {
    constexpr std::string_view COLOR = "color=", SIZE = "size=";
    // The closing tag is looked for before anything is pushed, so a refused tag leaves the stacks
    // as they were.
    if (tag == "b") return Strings::Contains(rest, "</b>") && _bold.Open(true);
    if (tag.starts_with(COLOR))
      return Strings::Contains(rest, "</color>") && _colors.Open(ParseColor(tag.substr(COLOR.size())));
    if (tag.starts_with(SIZE))
      return Strings::Contains(rest, "</size>") && _sizes.Open(ParseSize(tag.substr(SIZE.size())));
    if (tag == "/b") return _bold.Close();
    if (tag == "/color") return _colors.Close();
    if (tag == "/size") return _sizes.Close();
    return false;
  }

  void Append(std::string_view text, StyledText& out) const {
    for (char32_t code : Strings::ToUtf32(text)) {
      out.push_back({code, _bold.Current().has_value(), _sizes.Current().value_or(0), _colors.Current()});
    }
  }

 private:
  OpenTags<bool> _bold;
  OpenTags<Color> _colors;
  OpenTags<float> _sizes;
};

}  // namespace

StyledText ParsePlainText(std::string_view text) {
  StyledText styled;
  Styler().Append(text, styled);
  return styled;
}

StyledText ParseRichText(std::string_view markup) {
  StyledText styled;
  Styler styler;
  while (!markup.empty()) {
    const size_t close = markup[0] == '<' ? markup.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
    if (close != std::string_view::npos && styler.Apply(markup.substr(1, close - 1), markup.substr(close))) {
      markup.remove_prefix(close + 1);
      continue;
    }
    // Searching from 1 consumes at least one character, even a bracket that was just refused, so
    // the loop always advances. For a<3 the runs are a and then <3.
    const auto text = markup.substr(0, markup.find('<', 1));
    styler.Append(text, styled);
    markup.remove_prefix(text.size());
  }
  return styled;
}

}  // namespace VL
