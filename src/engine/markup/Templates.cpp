/*
 * Offers the templates and the theme to the rest of the program as a service. Texts go into the
 * TemplateLibrary, and Instantiate has it give the finished blueprint, from which a
 * TemplateBuilder makes nodes. Blueprints are kept with their styles merged in, so a theme has to
 * be added before the templates that use it are first instantiated.
 */
#include "engine/markup/Templates.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/AssetSource.h"
#include "engine/markup/Instantiate.h"
#include "engine/markup/TemplateBuilder.h"
#include "engine/markup/TemplateLibrary.h"

namespace VL {
namespace {

namespace fs = std::filesystem;

/// Relative to `root`, in a fixed order.
std::vector<fs::path> XmlFiles(const fs::path& root, const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missingFolder;
  // With the error code, a folder that does not exist yields no files instead of throwing.
  for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
    if (entry.path().extension() == ".xml") files.push_back(entry.path().lexically_relative(root));
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

Templates::Templates(Engine&) : _library(std::make_unique<TemplateLibrary>()) {}

// Defined here because the unique_ptr needs the complete TemplateLibrary to delete it.
Templates::~Templates() = default;

void Templates::AddResources(const fs::path& resources) {
  const auto read = [&](const fs::path& file) { return FolderSource(resources).Read(file.string()).value_or(""); };
  for (const fs::path& file : XmlFiles(resources, "theme")) AddTheme(read(file), file);
  // Subfolders do not count in the name, so two files called x.xml in different ones clash and Add
  // throws.
  for (const fs::path& file : XmlFiles(resources, "templates")) _library->Add(file.stem(), file, read(file));
}

void Templates::Add(std::string name, std::string xml) { _library->Add(name, name + ".xml", std::move(xml)); }

void Templates::Replace(std::string name, std::string xml) {
  // Overwrites the entry in place, so pointers to the Template and its name stay good, and clears
  // the parsed root and the blueprint, so the new text is expanded on next use.
  if (TemplateLibrary::Template* old = _library->Find(name)) {
    *old = {name, name + ".xml", std::move(xml), {}, {}};
  } else {
    Add(std::move(name), std::move(xml));
  }
}

void Templates::AddTheme(std::string_view xml, const std::string& file) {
  _library->GetTheme().Add(MarkupElement::Parse(xml, file));
}

const Theme& Templates::GetTheme() const { return _library->GetTheme(); }

// Loads the text if it is found among the assets, but does not parse it, so a malformed template
// counts as present.
bool Templates::Has(std::string_view name) { return _library->Find(name); }

std::vector<std::string> Templates::Names() const { return _library->Names(); }

Node& Templates::Instantiate(std::string_view name, Node& parent) {
  return TemplateBuilder(GetTheme()).Build(_library->BlueprintOf(name), parent);
}

Node& Instantiate(std::string_view name, Node& parent) { return Templates::Inst().Instantiate(name, parent); }

void FailForRootComponent(std::string_view name) {
  throw std::runtime_error("the root of template " + std::string(name) + " lacks the component that was asked for");
}

}  // namespace VL
