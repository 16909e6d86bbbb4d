/*
 * Keeps templates by name and puts off the work on each: Find loads a missing text from the
 * assets, Root parses it and BlueprintOf expands it, each keeping its result. An expansion may add
 * further templates meanwhile; map entries do not move, so pointers to a Template stay good.
 */
#include "engine/markup/TemplateLibrary.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/markup/TemplateExpander.h"

namespace VL {

const MarkupElement& TemplateLibrary::Template::Root() {
  if (!root) root = MarkupElement::Parse(xml, file);
  return *root;
}

void TemplateLibrary::Add(std::string name, std::string file, std::string xml) {
  // An existing entry is left as it was, and the error names both files.
  const auto [place, isNew] = _templates.try_emplace(name, Template{name, file, std::move(xml), {}, {}});
  if (!isNew) FailInMarkup(file, "the name is taken by " + place->second.file);
}

TemplateLibrary::Template* TemplateLibrary::Find(std::string_view name) {
  if (!_templates.contains(name)) {
    const std::string file = std::string(name) + ".xml";
    std::optional<std::string> xml = Engine::Inst().ReadAsset(file);
    // A miss is not remembered, so the next call asks the assets again.
    if (!xml) return nullptr;
    Add(std::string(name), file, std::move(*xml));
  }
  return &_templates.find(name)->second;
}

std::vector<std::string> TemplateLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, source] : _templates) names.push_back(name);
  return names;
}

const Blueprint& TemplateLibrary::BlueprintOf(std::string_view name) {
  Template* source = Find(name);
  if (!source) throw std::runtime_error("missing template " + std::string(name));
  if (!source->blueprint) source->blueprint = TemplateExpander::Expand(*this, *source);
  return *source->blueprint;
}

}  // namespace VL
