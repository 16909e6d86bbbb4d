#include "engine/markup/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/markup/Theme.h"

namespace VL {
namespace {

constexpr std::pair<std::string_view, Vec2> PLACES[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

}  // namespace

Attributes::Attributes(const std::vector<Entry>& entries, const Theme& theme, std::string_view origin)
    : _entries(entries), _theme(theme), _origin(origin), _read(entries.size()) {}

Attributes& Attributes::Place(std::string_view name, Vec2& place) {
  const std::string* text = Take(name);
  if (!text) return *this;
  const auto named = std::ranges::find(PLACES, *text, &std::pair<std::string_view, Vec2>::first);
  if (named != std::end(PLACES)) {
    place = named->second;
  } else if (!Parse(*text, place)) {
    Fail(name, "is not a place such as center, top or bottom-left");
  }
  return *this;
}

bool Attributes::Has(std::string_view name) const { return Lookup(name); }

void Attributes::Fail(std::string_view name, std::string_view reason) const {
  const Entry* entry = Lookup(name);
  if (!entry) FailInMarkup(_origin, fmt::format("{} {}", name, reason));
  FailInMarkup(entry->origin, fmt::format("{}=\"{}\" {}", name, entry->value, reason));
}

void Attributes::FailIfAnyUnread() const {
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (!_read[i] && !_entries[i].mayGoUnread) Fail(_entries[i].name, "means nothing on this element");
  }
}

bool Attributes::Parse(std::string_view text, std::string& value) const {
  value = text;
  return true;
}

bool Attributes::Parse(std::string_view text, bool& value) const {
  value = text == "true";
  return value || text == "false";
}

bool Attributes::Parse(std::string_view text, int& value) const { return ParseNumber(text, value); }

bool Attributes::Parse(std::string_view text, float& value) const { return ParseNumber(text, value); }

bool Attributes::Parse(std::string_view text, Vec2& value) const {
  std::vector<float> numbers;
  if (!Parse(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
  value = {numbers.front(), numbers.back()};
  return true;
}

bool Attributes::Parse(std::string_view text, Insets& value) const {
  std::vector<float> numbers;
  if (!Parse(text, numbers)) return false;
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) return false;
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
  return true;
}

bool Attributes::Parse(std::string_view text, Color& value) const {
  const std::optional<Color> color = text.starts_with('#') ? Color::Parse(text) : _theme.FindColor(text);
  value = color.value_or(value);
  return color.has_value();
}

std::vector<std::string_view> Attributes::Words(std::string_view text) {
  constexpr std::string_view SPACES = " \t\r\n";
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(SPACES); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(SPACES, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(SPACES, end);
  }
  return words;
}

const Attributes::Entry* Attributes::Lookup(std::string_view name) const {
  const auto found = std::ranges::find(_entries, name, &Entry::name);
  return found == _entries.end() ? nullptr : &*found;
}

const std::string* Attributes::Take(std::string_view name) {
  const Entry* entry = Lookup(name);
  if (!entry) return nullptr;
  _read[entry - _entries.data()] = true;
  return &entry->value;
}

}  // namespace VL
