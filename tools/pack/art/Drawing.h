#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/pack/art/Formula.h"

namespace VL::Pack {

/// The source of one picture or rig, or of a family of them, with the kits that it imports (see docs/art.md).
class Drawing {
 public:
  /// One file that the drawing gives.
  struct Variant {
    /// Relative to the drawing's folder, without an extension.
    std::string name;
    pugi::xml_node element;
    Scope scope;
  };

  /// An import that starts with "/" is looked for under `root`.
  Drawing(const std::filesystem::path& file, const std::filesystem::path& root);

  /// The drawing's own file and all that it reads.
  const std::vector<std::filesystem::path>& Files() const { return _files; }

  /// Their contents, one after the other.
  const std::string& Text() const { return _text; }

  std::vector<Variant> Variants() const;

  /// The variant as plain XML: parts drawn, conditions decided and formulas filled in.
  pugi::xml_document Expand(const Variant& variant) const;

 private:
  class Expansion;

  pugi::xml_node Load(const std::filesystem::path& file);
  std::string Read(const std::filesystem::path& file);
  std::filesystem::path Locate(const std::filesystem::path& from, std::string_view source) const;
  pugi::xml_node Part(std::string_view id) const;

  std::filesystem::path _root;
  std::vector<std::filesystem::path> _files;
  std::string _text;
  std::list<pugi::xml_document> _documents;
  std::map<std::string, pugi::xml_node, std::less<>> _parts;
  pugi::xml_node _top;
};

/// An element as text.
std::string ToXml(pugi::xml_node element);

}  // namespace VL::Pack
