#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/Attributes.h"

namespace VL {

/// An element of a template or theme file, as it is written. Text inside it is its attribute `text`.
struct MarkupElement {
  std::string tag;
  /// "file:line"
  std::string origin;
  std::vector<Attributes::Entry> attributes;
  std::vector<MarkupElement> children;

  /// Gives the root element; throws on malformed XML.
  static MarkupElement Parse(std::string_view xml, const std::string& file);

  /// Empty when absent.
  std::string_view Value(std::string_view name) const;
};

[[noreturn]] void FailInMarkup(std::string_view origin, std::string_view reason);

}  // namespace VL
