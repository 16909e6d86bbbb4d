#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/markup/TemplateLibrary.h"

namespace VL {

/// Turns one use of a template into a blueprint. A template that it includes gets an expander of its own.
class TemplateExpander {
 public:
  static Blueprint Expand(TemplateLibrary& library, TemplateLibrary::Template& source);

 private:
  using Entries = std::vector<Attributes::Entry>;
  using Template = TemplateLibrary::Template;

  /// `call` is the including element: its attributes are parameters and overrides, its children fill the slots.
  TemplateExpander(TemplateLibrary& library, Template& source, const TemplateExpander* caller, Blueprint call);

  Blueprint ExpandRoot();
  void TakeParameters(std::string_view declarations);
  std::vector<Blueprint> ExpandChildren(const MarkupElement& parent);
  void ExpandChild(const MarkupElement& element, std::vector<Blueprint>& siblings);
  std::vector<Blueprint> FillSlot(const MarkupElement& slot, std::string_view name);
  Blueprint Describe(const MarkupElement& element, Entries written, Template* included);
  Blueprint Complete(const MarkupElement& element, Blueprint node, Template* included);

  Entries Substitute(const Entries& entries) const;
  Entries TakeOverrides(std::string_view id);
  void Layer(Blueprint& node, Entries entries) const;
  void LayerStyles(Blueprint& node, const std::vector<std::string>& tags, const Attributes::Entry& names,
                   int depth) const;
  void LayerStyle(Blueprint& node, const std::vector<std::string>& tags, const MarkupElement& style, int depth) const;

  Template* Included(const MarkupElement& element, std::string_view name) const;
  std::vector<std::string> TagsOf(const MarkupElement& element, Template* included) const;
  bool IsInside(const Template& source) const;

  TemplateLibrary& _library;
  Template& _source;
  const TemplateExpander* _caller;
  Blueprint _call;
  std::map<std::string, std::string, std::less<>> _parameters;
};

}  // namespace VL
