#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/Blueprint.h"
#include "engine/markup/Theme.h"

namespace VL {

/// The text of every template, and what it was parsed and expanded into when first used.
class TemplateLibrary {
 public:
  struct Template {
    /// Nodes and components point at this string.
    std::string name;
    std::string file;
    std::string xml;
    std::optional<MarkupElement> root;
    std::optional<Blueprint> blueprint;

    const MarkupElement& Root();
  };

  void Add(std::string name, std::string file, std::string xml);
  Template* Find(std::string_view name);
  std::vector<std::string> Names() const;
  const Blueprint& BlueprintOf(std::string_view name);

  Theme& GetTheme() { return _theme; }

 private:
  std::map<std::string, Template, std::less<>> _templates;
  Theme _theme;
};

}  // namespace VL
