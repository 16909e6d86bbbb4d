#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>

namespace VL::Pack {

/// The named values that a drawing can use. An inner scope hides the names of the outer one.
struct Scope {
  std::map<std::string, std::string, std::less<>> values;
  const Scope* outer = nullptr;

  const std::string* Find(std::string_view name) const;

  /// "name" holds when the value is set and not 0; "name=a,b" when one of its comma-separated words is a or b.
  bool Holds(std::string_view condition) const;
};

/// Replaces each `{formula}` in a text by its value (see docs/art.md). Throws on a formula that it cannot read.
std::string FillFormulas(std::string_view text, const Scope& scope, std::minstd_rand& random);

}  // namespace VL::Pack
