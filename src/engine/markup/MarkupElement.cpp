/*
 * Turns XML text into a tree of MarkupElement values. Parse has pugixml read the text, then a
 * Reader copies the result into strings of its own, so the tree outlives the pugixml document. The
 * Reader also turns byte offsets into the file:line origins that FailInMarkup puts before its
 * reasons.
 */
#include "engine/markup/MarkupElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace VL {
namespace {

// Bounds the recursion of Read. The root has depth 0, so depth 64 still passes and 65 fails.
constexpr int MAX_NESTING = 64;

/// Drops the indentation, so that a text of several lines can be laid out with the markup around it.
std::string Unindent(const char* text) {
  std::istringstream lines(boost::trim_copy(std::string(text)));
  std::string result;
  for (std::string line; std::getline(lines, line);) result += boost::trim_copy(line) + "\n";
  return boost::trim_copy(result);
}

class Reader {
 public:
  Reader(std::string_view xml, const std::string& file) : _xml(xml), _file(file) {}

  std::string Origin(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", _file, 1 + std::ranges::count(_xml.substr(0, offset), '\n'));
  }

  MarkupElement Read(pugi::xml_node node, int depth) const {
    MarkupElement element{node.name(), Origin(node.offset_debug()), {}, {}};
    if (depth > MAX_NESTING) FailInMarkup(element.origin, "elements are nested too deeply");
    for (pugi::xml_attribute attribute : node.attributes()) Add(element, attribute.name(), attribute.value());
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child, depth + 1));
      } else {
        // With parse_default, comments and blank text never get here. Text that a child element
        // splits in two, or that stands beside a `text` attribute, fails in Add as given twice.
        Add(element, "text", Unindent(child.value()));
      }
    }
    return element;
  }

 private:
  static void Add(MarkupElement& element, const std::string& name, const std::string& value) {
    // pugixml itself accepts a repeated attribute.
    if (std::ranges::count(element.attributes, name, &Attributes::Entry::name) > 0) {
      FailInMarkup(element.origin, name + " is given twice");
    }
    // XML parsing turns a real line break in an attribute into a space, so one is written as a
    // backslash and an n.
    element.attributes.push_back({name, boost::replace_all_copy(value, "\\n", "\n"), element.origin});
  }

  std::string_view _xml;
  const std::string& _file;
};

}  // namespace

MarkupElement MarkupElement::Parse(std::string_view xml, const std::string& file) {
  const Reader reader(xml, file);
  pugi::xml_document document;
  // UTF-8 input is not converted, so the offsets of pugixml count bytes of `xml`, as Origin needs.
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) FailInMarkup(reader.Origin(result.offset), result.description());
  const pugi::xml_node root = document.document_element();
  if (root.next_sibling()) FailInMarkup(reader.Origin(root.next_sibling().offset_debug()), "a second root element");
  return reader.Read(root, 0);
}

std::string_view MarkupElement::Value(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attributes::Entry::name);
  return found == attributes.end() ? std::string_view() : found->value;
}

void FailInMarkup(std::string_view origin, std::string_view reason) {
  throw std::runtime_error(fmt::format("{}: {}", origin, reason));
}

}  // namespace VL
