#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

namespace VL {

class Theme;
class TemplateLibrary;

/// Makes nodes from the XML templates (docs/templates.md). Each file is read once.
class Templates : public Service {
 public:
  static Templates& Inst() { return Engine::Inst().Use<Templates>(); }

  explicit Templates(Engine& engine);
  ~Templates() override;

  /// Takes in the XML files under `resources`/theme and `resources`/templates. A template is named after its file.
  void AddResources(const std::filesystem::path& resources);
  void Add(std::string name, std::string xml);
  /// As `Add`, but it takes the place of a template of that name. Templates that have included the old one keep it.
  void Replace(std::string name, std::string xml);
  void AddTheme(std::string_view xml, const std::string& file = "theme");
  const Theme& GetTheme() const;

  /// A name that was not added is looked for among the assets, as `name`.xml.
  bool Has(std::string_view name);
  std::vector<std::string> Names() const;

  /// Builds, binds and (under a shown parent) wakes the template as the last child of `parent`. Throws on a bad one.
  Node& Instantiate(std::string_view name, Node& parent);

 private:
  std::unique_ptr<TemplateLibrary> _library;
};

}  // namespace VL
