/*
 * Loads a drawing with the kits and tables it refers to, and expands it into plain XML for the
 * renderer. Load collects the parts by id, and Variants turns the tables into one scope of values
 * for each picture. Expand then walks the chosen element with an Expansion, which fills in
 * formulas and replaces parts, repeats and the like with what they produce. Variants and parts are
 * nodes inside the loaded documents, so the Drawing must outlive them.
 */
#include "tools/pack/art/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "tools/pack/Job.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

constexpr int MAX_PART_DEPTH = 40;

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsWanted(pugi::xml_node element, const Scope& scope) {
  // Conditions get a generator of their own, so testing an element does not shift the random
  // numbers of the drawing itself.
  std::minstd_rand random;
  const auto holds = [&](pugi::xml_attribute test) { return scope.Holds(FillFormulas(test.value(), scope, random)); };
  const auto condition = element.attribute("if"), exception = element.attribute("unless");
  return (!condition || holds(condition)) && (!exception || !holds(exception));
}

/// The heading and the rows of a table of variants. "-" is an empty cell.
std::vector<Row> ReadTable(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Row row;
    std::istringstream cells(line);
    // Quotes let a cell contain spaces, and a cell "//" ends the row, so a line with only a remark
    // gives no row at all.
    for (std::string cell; cells >> std::quoted(cell) && cell != "//";) row.push_back(cell == "-" ? "" : cell);
    if (row.empty()) continue;
    // Multiply looks up each row by the heading's columns, so a shorter row would be read past its
    // end.
    if (!rows.empty() && row.size() != rows[0].size()) {
      throw std::runtime_error(fmt::format("the row \"{}\" needs {} cells", line, rows[0].size()));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

/// Every combination of a scope with one row of each of the element's tables.
std::vector<Scope> Multiply(std::vector<Scope> scopes, pugi::xml_node element) {
  std::minstd_rand random;
  // Tables of 2 and 3 rows turn one scope into 6. An element without tables keeps its scopes, but
  // a table with no rows below its heading leaves none.
  for (const auto table : element.children("variants")) {
    const auto rows = ReadTable(table.text().get());
    std::vector<Scope> product;
    for (const Scope& base : scopes) {
      for (std::size_t row = 1; row < rows.size(); ++row) {
        Scope scope = base;
        for (std::size_t column = 0; column < rows[0].size(); ++column) {
          // Cells are filled from left to right into the same scope, so a cell can use the columns
          // before it.
          scope.values[rows[0][column]] = FillFormulas(rows[row][column], scope, random);
        }
        // A condition on the table is tested with the row's values in place, so it picks single
        // rows.
        if (IsWanted(table, scope)) product.push_back(std::move(scope));
      }
    }
    scopes = std::move(product);
  }
  return scopes;
}

}  // namespace

// Holds what changes during one expansion: the random generator, the count of parts and the depth.
// Jobs on several threads share one Drawing, so none of this may move into it. Each expansion
// starts from the same state, which makes its result repeatable.
class Drawing::Expansion {
 public:
  explicit Expansion(const Drawing& drawing) : _drawing(drawing) {}

  void CopyAttributes(pugi::xml_node from, pugi::xml_node to, const Scope& scope) {
    for (const auto attribute : from.attributes()) {
      if (IsAnyOf(attribute.name(), {"if", "unless"})) continue;
      to.append_attribute(attribute.name()) = Fill(attribute.value(), scope).c_str();
    }
  }

  void AddChildren(pugi::xml_node from, pugi::xml_node to, const Scope& outer) {
    // Siblings share this scope, so a let is seen by the elements after it and by their children,
    // and is gone when the parent ends.
    Scope scope{{}, &outer};
    for (const auto child : from.children()) Add(child, to, scope);
  }

  // The order of the cases matters: the built-in names come before the parts, so a part whose id
  // is "repeat" can only be reached through a draw element. An element that matches nothing is
  // copied with its attributes and children.
  void Add(pugi::xml_node node, pugi::xml_node to, Scope& scope) {
    const std::string_view name = node.name();
    if (node.type() != pugi::node_element) {
      to.append_child(pugi::node_pcdata).set_value(Fill(node.value(), scope).c_str());
    } else if (name == "with") {
      // The element itself leaves no trace: its children are added once for each row, or once if
      // it has no table.
      for (const Scope& row : Multiply({{{}, &scope}}, node)) AddChildren(node, to, row);
    } else if (IsAnyOf(name, {"part", "import", "variants"}) || !IsWanted(node, scope)) {
      return;
    } else if (name == "style") {
      // Copied as written, without filling in formulas.
      to.append_copy(node);
    } else if (name == "let") {
      for (const auto value : node.attributes()) scope.values[value.name()] = Fill(value.value(), scope);
    } else if (name == "repeat") {
      Repeat(node, to, scope);
    } else if (name == "draw") {
      Draw(Fill(node.attribute("part").value(), scope), node, to, scope);
    } else if (_drawing.Part(name)) {
      Draw(name, node, to, scope);
    } else {
      const auto copy = to.append_child(node.name());
      CopyAttributes(node, copy, scope);
      AddChildren(node, copy, scope);
    }
  }

 private:
  std::string Fill(std::string_view text, const Scope& scope) { return FillFormulas(text, scope, _random); }

  void Repeat(pugi::xml_node repeat, pugi::xml_node to, const Scope& outer) {
    // A count of 3 gives the values 0, 1 and 2. No count means once, and 0 or less means not at
    // all.
    const int count = std::stoi(Fill(repeat.attribute("count").as_string("1"), outer));
    // With a seed, the numbers no longer depend on what was drawn before: a seed of 2 restarts the
    // generator at 2 * 7919 + 1 = 15839. It carries on from there after the repeat too.
    if (const auto seed = repeat.attribute("seed")) _random.seed(std::stoi(Fill(seed.value(), outer)) * 7919 + 1);
    for (int index = 0; index < count; ++index) {
      AddChildren(repeat, to, {{{repeat.attribute("var").as_string("i"), std::to_string(index)}}, &outer});
    }
  }

  void Draw(std::string_view id, pugi::xml_node call, pugi::xml_node to, const Scope& outer) {
    const auto part = _drawing.Part(id);
    if (!part && call.attribute("optional")) return;
    if (!part) throw std::runtime_error(fmt::format("there is no part \"{}\"", id));
    // Parts may nest 40 deep. One that draws itself, directly or through others, fails at the 41st
    // level instead of using up the stack.
    if (++_depth > MAX_PART_DEPTH) throw std::runtime_error(fmt::format("the part \"{}\" draws itself", id));

    // The first part drawn gets the uid "u1", the next "u2", so a part can form ids that differ
    // between its copies.
    Scope scope{{{"uid", fmt::format("u{}", ++_partCount)}}, &outer};
    // Values from the call are filled in the caller's scope, so a name there still means the
    // caller's value. The part's own attributes are defaults for what the call leaves out; they
    // are filled in the new scope and can use the call's values and earlier defaults.
    for (const auto given : call.attributes()) scope.values[given.name()] = Fill(given.value(), outer);
    for (const auto usual : part.attributes()) {
      if (IsAnyOf(usual.name(), {"id"}) || call.attribute(usual.name())) continue;
      scope.values[usual.name()] = Fill(usual.value(), scope);
    }
    // A transform on the call applies to the whole part, so its children go into a group that
    // carries it.
    if (call.attribute("transform")) {
      to = to.append_child("g");
      to.append_attribute("transform") = scope.values["transform"].c_str();
    }
    AddChildren(part, to, scope);
    --_depth;
  }

  const Drawing& _drawing;
  std::minstd_rand _random;
  int _partCount = 0;
  int _depth = 0;
};

Drawing::Drawing(const fs::path& file, const fs::path& root) : _root(root) { _top = Load(file); }

// A leading slash means the root, and anything else is relative to the file that names it. The
// path is normalised so that Load recognises a kit that is reached by different routes.
fs::path Drawing::Locate(const fs::path& from, std::string_view source) const {
  return (source.starts_with('/') ? _root / source.substr(1) : from.parent_path() / source).lexically_normal();
}

// Kits and tables are noted here as well as the drawing. The drawing comes first, and Variants
// relies on that when it takes the name from _files[0].
std::string Drawing::Read(const fs::path& file) {
  const std::string text = ReadFile(_files.emplace_back(file));
  _text += text;
  return text;
}

pugi::xml_node Drawing::Load(const fs::path& file) {
  const std::string text = Read(file);
  pugi::xml_document& document = _documents.emplace_back();
  if (const auto result = document.load_string(text.c_str()); !result) {
    const auto line = std::count(text.begin(), text.begin() + result.offset, '\n') + 1;
    throw std::runtime_error(fmt::format("{}:{}: {}", file.filename().string(), line, result.description()));
  }
  const auto top = document.document_element();
  for (const auto import : top.children("import")) {
    const fs::path kit = Locate(file, import.attribute("src").value());
    // Skipping a kit that was already read also ends a circle of imports.
    if (std::ranges::find(_files, kit) == _files.end()) Load(kit);
  }
  // This comes after the imports, so a file's own part replaces an imported one with the same id.
  for (const auto part : top.children("part")) _parts[part.attribute("id").value()] = part;
  // The text of a table file becomes the content of its element, so Multiply treats it like a
  // table written in place. The path starts at the document's root and finds tables at any depth.
  for (const auto& found : top.select_nodes("//variants[@src]")) {
    found.node().text().set(Read(Locate(file, found.node().attribute("src").value())).c_str());
  }
  return top;
}

// An unknown id gives an empty node, which Add and Draw test as false.
pugi::xml_node Drawing::Part(std::string_view id) const {
  const auto found = _parts.find(id);
  return found == _parts.end() ? pugi::xml_node() : found->second;
}

std::vector<Drawing::Variant> Drawing::Variants() const {
  std::vector<Variant> variants;
  std::minstd_rand random;
  const auto add = [&](pugi::xml_node element, std::string_view name, const std::vector<Scope>& scopes) {
    for (const Scope& scope : scopes) {
      // The name is filled in for each scope and has to differ between them, because RunStep
      // refuses two jobs of one name.
      if (IsWanted(element, scope)) variants.push_back({FillFormulas(name, scope, random), element, scope});
    }
  };
  const auto scopes = Multiply({Scope()}, _top);
  const std::string stem = _files[0].stem();
  // A sheet is a top element without a width that holds elements of its own name, such as an svg
  // of svgs. Each member is a picture named by its id, and the sheet's tables multiply with the
  // member's: 2 rows and 3 rows give 6 pictures.
  const bool isSheet = !_top.attribute("width") && _top.child(_top.name());
  if (!isSheet) {
    add(_top, _top.attribute("out").as_string(stem.c_str()), scopes);
    return variants;
  }
  for (const auto member : _top.children(_top.name())) {
    add(member, member.attribute("id").value(), Multiply(scopes, member));
  }
  return variants;
}

pugi::xml_document Drawing::Expand(const Variant& variant) const {
  pugi::xml_document document;
  auto top = document.append_child(_top.name());
  Expansion expansion(*this);
  Scope scope{{}, &variant.scope};
  // A sheet's other children belong to every member. They are added first and into the same scope,
  // so their let values are known to the member's attributes and children.
  if (variant.element != _top) {
    for (const auto shared : _top.children()) {
      if (!IsAnyOf(shared.name(), {_top.name()})) expansion.Add(shared, top, scope);
    }
  }
  expansion.CopyAttributes(variant.element, top, scope);
  expansion.AddChildren(variant.element, top, scope);
  // Without its name, a picture that is published twice is rendered once, and no gradient can clash with it.
  top.remove_attribute("out");
  top.remove_attribute("id");
  return document;
}

std::string ToXml(pugi::xml_node element) {
  std::ostringstream text;
  // Raw output adds no line breaks or indentation of its own to the drawing's text.
  element.print(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace VL::Pack
