#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace VL {

class Theme;

/// The attributes of a template element, after styles and overrides, as `Component::Configure` reads them:
///
///     attributes("sprite", _sprite)("color", _color)("mode", _mode, {{"fast", Mode::Fast}, {"slow", Mode::Slow}});
///
/// An absent attribute leaves the variable alone. A malformed one, and one that no component reads, is an error that
/// names its file and line. The types are `std::string`, `bool`, `int`, `float`, `Vec2` ("x y", or one number for
/// both), `Insets` (one number, "horizontal vertical" or "left top right bottom"), `Color` ("#RRGGBB[AA]" or a name
/// from the theme), and `std::optional`s and space-separated `std::vector`s of these.
class Attributes {
 public:
  struct Entry {
    std::string name;
    std::string value;
    /// "file:line"
    std::string origin;
    /// A style may hold attributes that mean nothing to some of the elements that use it.
    bool mayGoUnread = false;
  };

  Attributes(const std::vector<Entry>& entries, const Theme& theme, std::string_view origin);

  template <class T>
  Attributes& operator()(std::string_view name, T& value) {
    if (const std::string* text = Take(name); text && !Parse(*text, value)) Fail(name, "cannot be read");
    return *this;
  }
  template <class T>
  Attributes& operator()(std::string_view name, T& value,
                         std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
    const std::string* text = Take(name);
    if (!text) return *this;
    std::string words;
    for (const auto& [word, choice] : choices) {
      if (word == *text) {
        value = choice;
        return *this;
      }
      words.append(" ").append(word);
    }
    Fail(name, "is none of:" + words);
  }

  template <class T>
  T Get(std::string_view name, T fallback) {
    (*this)(name, fallback);
    return fallback;
  }
  template <class T = std::string>
  std::optional<T> Find(std::string_view name) {
    return Get(name, std::optional<T>());
  }
  /// Reads a place in a box ("center", "top", "bottom-left", ..., or "x y") as fractions from its lower left corner.
  Attributes& Place(std::string_view name, Vec2& place);
  bool Has(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;
  void FailIfAnyUnread() const;

  /// For attributes with a syntax of their own.
  bool Parse(std::string_view text, std::string& value) const;
  bool Parse(std::string_view text, bool& value) const;
  bool Parse(std::string_view text, int& value) const;
  bool Parse(std::string_view text, float& value) const;
  bool Parse(std::string_view text, Vec2& value) const;
  bool Parse(std::string_view text, Insets& value) const;
  bool Parse(std::string_view text, Color& value) const;
  template <class T>
  bool Parse(std::string_view text, std::optional<T>& value) const {
    return Parse(text, value.emplace());
  }
  template <class T>
  bool Parse(std::string_view text, std::vector<T>& values) const {
    values.clear();
    for (std::string_view word : Words(text)) {
      if (!Parse(word, values.emplace_back())) return false;
    }
    return true;
  }
  static std::vector<std::string_view> Words(std::string_view text);

 private:
  const Entry* Lookup(std::string_view name) const;
  const std::string* Take(std::string_view name);

  const std::vector<Entry>& _entries;
  const Theme& _theme;
  std::string_view _origin;
  std::vector<bool> _read;
};

}  // namespace VL
