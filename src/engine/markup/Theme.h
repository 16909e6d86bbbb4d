#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/markup/MarkupElement.h"

namespace VL {

/// The named colours and the styles that all templates share.
class Theme {
 public:
  static const Theme& Inst();

  /// Takes the `<color>` and `<style>` children of a `<theme>`.
  void Add(const MarkupElement& theme);

  std::optional<Color> FindColor(std::string_view name) const;
  /// Throws for a name that the theme lacks.
  Color GetColor(std::string_view name) const;
  const MarkupElement* FindStyle(std::string_view name) const;

 private:
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, MarkupElement, std::less<>> _styles;
};

}  // namespace VL
