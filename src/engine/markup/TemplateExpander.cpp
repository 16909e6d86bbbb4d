/*
 * Expands a template into a blueprint in which parameters, conditions, repeats, slots, styles and
 * includes are all resolved. Each element is substituted, described with its styles and
 * attributes, given its children and then completed. If it stands for another template, Complete
 * hands it as `_call` to a nested expander, which points back to its caller. Parameters, overrides
 * and slots move what they use out of `_call`, and ExpandRoot gives the rest to the root, so that
 * step has to come last. Attributes are layered from weakest to strongest: tag style, named
 * styles, written attributes, overrides by id, and on a root the rest of the call.
 */
#include "engine/markup/TemplateExpander.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/markup/Registry.h"

namespace VL {
namespace {

using Entry = Attributes::Entry;

constexpr int MAX_STYLE_DEPTH = 16;
constexpr int MAX_REPEAT = 1000;

/// The first attribute of a pair, given by a user of a style or template, cancels the second as given there.
constexpr std::pair<std::string_view, std::string_view> CANCELS[] = {
    {"anchor", "fill"}, {"anchor", "dock"}, {"dock", "fill"},   {"size", "fill"}, {"size", "width"},
    {"size", "height"}, {"width", "fill"},  {"height", "fill"}, {"pos", "x"},     {"pos", "y"},
};

std::optional<Entry> Extract(std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found == entries.end()) return std::nullopt;
  Entry entry = std::move(*found);
  entries.erase(found);
  return entry;
}

std::string ExtractValue(std::vector<Entry>& entries, std::string_view name) {
  return Extract(entries, name).value_or(Entry()).value;
}

/// Moves the items that match to the result, keeping their order.
template <class T, class Predicate>
std::vector<T> ExtractIf(std::vector<T>& items, Predicate matches) {
  std::vector<T> taken;
  std::vector<T> kept;
  for (T& item : items) (matches(item) ? taken : kept).push_back(std::move(item));
  items = std::move(kept);
  return taken;
}

template <class T>
void Append(std::vector<T>& items, std::vector<T> more) {
  std::ranges::move(more, std::back_inserter(items));
}

// Only an empty value and "false" are false; "0" is true.
bool IsTrue(std::string_view value) { return !value.empty() && value != "false"; }

bool IsCondition(const Entry& entry) { return entry.name == "if" || entry.name == "unless"; }

std::string_view TemplateNamedBy(const MarkupElement& element) {
  return element.tag == "include" ? element.Value("template") : element.tag;
}

}  // namespace

Blueprint TemplateExpander::Expand(TemplateLibrary& library, Template& source) {
  return TemplateExpander(library, source, nullptr, {}).ExpandRoot();
}

TemplateExpander::TemplateExpander(TemplateLibrary& library, Template& source, const TemplateExpander* caller,
                                   Blueprint call)
    : _library(library), _source(source), _caller(caller), _call(std::move(call)) {}

Blueprint TemplateExpander::ExpandRoot() {
  const MarkupElement& root = _source.Root();
  // Read from the unsubstituted root, since Substitute needs the parameters to be known.
  TakeParameters(root.Value("params"));
  Entries written = Substitute(root.attributes);
  Extract(written, "params");
  Template* included = Included(root, ExtractValue(written, "template"));

  Blueprint node = Describe(root, std::move(written), included);
  // Comes before the rest of `_call` is handed on below, because the children take their slot
  // content and overrides from it.
  node.children = ExpandChildren(root);
  // The id at the place of use wins, then the root's own id, then the template's name. Overrides
  // were already matched against the root's own id in Describe.
  if (!_call.id.empty()) {
    node.id = _call.id;
    node.writtenIn = _call.writtenIn;
  } else if (node.id.empty()) {
    node.id = _source.name;
  }

  // What no slot or id of this template took goes to its root, and so on to the template that the root includes.
  Layer(node, std::move(_call.attributes));
  Append(node.components, std::move(_call.components));
  Append(node.children, std::move(_call.children));
  return Complete(root, std::move(node), included);
}

void TemplateExpander::TakeParameters(std::string_view declarations) {
  for (std::string_view declaration : Attributes::Words(declarations)) {
    const std::string_view name = declaration.substr(0, declaration.find('='));
    // For "size=20" the name has 4 characters and the fallback starts at 5, giving "20". For a
    // plain "title" the start is held at the length, 5, giving an empty fallback where substr(6)
    // would throw.
    const std::string_view fallback = declaration.substr(std::min(name.size() + 1, declaration.size()));
    // Taken out of the call, so that a parameter does not also land on the root as an attribute.
    const std::optional<Entry> given = Extract(_call.attributes, name);
    _parameters[std::string(name)] = given ? given->value : fallback;
  }
}

std::vector<Blueprint> TemplateExpander::ExpandChildren(const MarkupElement& parent) {
  std::vector<Blueprint> children;
  for (const MarkupElement& element : parent.children) {
    if (element.Value("repeat").empty()) {
      ExpandChild(element, children);
      continue;
    }
    const Entries written = Substitute(element.attributes);
    Attributes attributes(written, _library.GetTheme(), element.origin);
    // A `repeat` that substitution leaves empty is dropped by Substitute and counts as 0. Zero or
    // less makes no copies.
    const int count = attributes.Get("repeat", 0);
    if (count > MAX_REPEAT) attributes.Fail("repeat", "is too many");

    // Put back after the loop, so that a nested repeat, or a parameter called `i` or `n`, does not
    // lose its outer value.
    const auto outer = _parameters;
    for (int index = 0; index < count; ++index) {
      // With repeat="3", {i} runs through 0, 1, 2 and {n} through 1, 2, 3.
      _parameters["i"] = std::to_string(index);
      _parameters["n"] = std::to_string(index + 1);
      ExpandChild(element, children);
    }
    _parameters = outer;
  }
  return children;
}

void TemplateExpander::ExpandChild(const MarkupElement& element, std::vector<Blueprint>& siblings) {
  Entries written = Substitute(element.attributes);
  Extract(written, "repeat");
  for (const Entry& condition : ExtractIf(written, IsCondition)) {
    // An `if` needs a true value and an `unless` a false one; when both are given, both must hold.
    // Leaving here means that the element's template is not looked up and its children are not
    // expanded.
    if (IsTrue(condition.value) != (condition.name == "if")) return;
  }

  const std::string slot = ExtractValue(written, "slot");
  std::vector<Blueprint> nodes;
  if (element.tag == "slot") {
    nodes = FillSlot(element, ExtractValue(written, "name"));
  } else {
    Template* included = Included(element, ExtractValue(written, "template"));
    Blueprint node = Describe(element, std::move(written), included);
    node.children = ExpandChildren(element);
    nodes.push_back(Complete(element, std::move(node), included));
  }
  // Replaces the label of content that has just filled a slot. An element <slot name="a"
  // slot="b"/> thus passes what it got as "a" on to slot "b" of the template around it, and
  // without `slot` the label is cleared, so Complete does not take it for unplaced.
  for (Blueprint& node : nodes) node.slot = slot;
  Append(siblings, std::move(nodes));
}

std::vector<Blueprint> TemplateExpander::FillSlot(const MarkupElement& slot, std::string_view name) {
  // The content is moved out, so a second slot of the same name gets its own default children. A
  // slot without a name takes the children that name no slot.
  auto content = ExtractIf(_call.children, [name](const Blueprint& child) { return child.slot == name; });
  return content.empty() ? ExpandChildren(slot) : content;
}

Blueprint TemplateExpander::Describe(const MarkupElement& element, Entries written, Template* included) {
  Blueprint node;
  node.id = ExtractValue(written, "id");
  node.writtenIn = &_source.name;
  node.origin = element.origin;
  if (!included) {
    // Never null here: Included returns null only for a registered tag and throws for an unknown
    // one.
    for (const ComponentType* type : *Registry::FindElement(element.tag)) {
      node.components.push_back({type, &_source.name});
    }
  }

  const std::vector<std::string> tags = TagsOf(element, included);
  const MarkupElement* tagStyle = _library.GetTheme().FindStyle(fmt::format("{0}.{0}", tags.front()));
  if (!tagStyle) tagStyle = _library.GetTheme().FindStyle(tags.front());
  if (tagStyle) LayerStyle(node, tags, *tagStyle, 0);
  // The later layer wins. Within a layer the styles go on first, so that the attributes beside
  // them win over them.
  for (Entries layer : {std::move(written), TakeOverrides(node.id)}) {
    if (const auto styles = Extract(layer, "style")) LayerStyles(node, tags, *styles, 0);
    Layer(node, std::move(layer));
  }
  return node;
}

Blueprint TemplateExpander::Complete(const MarkupElement& element, Blueprint node, Template* included) {
  // The node becomes the call of the nested expander: its attributes serve as parameters and
  // overrides, its children as slot content.
  if (included) return TemplateExpander(_library, *included, this, std::move(node)).ExpandRoot();
  // A bare element has no slots, so a child still labelled with one has nowhere to go.
  for (const Blueprint& child : node.children) {
    if (child.slot.empty()) continue;
    FailInMarkup(child.origin, fmt::format("the <{}> at {} has no slot {}", element.tag, node.origin, child.slot));
  }
  return node;
}

TemplateExpander::Entries TemplateExpander::Substitute(const Entries& entries) const {
  Entries result;
  for (Entry entry : entries) {
    const bool wasEmpty = entry.value.empty();
    for (const auto& [name, value] : _parameters) {
      const std::string mark = "{" + name + "}";
      for (size_t at = entry.value.find(mark); at != std::string::npos; at = entry.value.find(mark, at)) {
        entry.value.replace(at, mark.size(), value);
        // Steps over the inserted text, so a value that contains its own mark does not loop
        // forever.
        at += value.size();
      }
    }
    // With an empty {w}, width="{w}" vanishes and lets a style's width through, while a value
    // written as empty stays. Conditions stay even when emptied, since if="" must still drop its
    // element.
    if (wasEmpty || !entry.value.empty() || IsCondition(entry)) result.push_back(std::move(entry));
  }
  return result;
}

TemplateExpander::Entries TemplateExpander::TakeOverrides(std::string_view id) {
  const std::string prefix = std::string(id) + ".";
  // For the id "title", title.text="Hi" becomes text="Hi". The entries are moved out, so only the
  // first element with that id gets them. A longer name such as "a.b.text" leaves "b.text" on `a`,
  // for the template that `a` may include.
  Entries overrides = ExtractIf(_call.attributes, [&](const Entry& entry) { return entry.name.starts_with(prefix); });
  for (Entry& entry : overrides) entry.name.erase(0, prefix.size());
  return overrides;
}

void TemplateExpander::Layer(Blueprint& node, Entries entries) const {
  // Components add up over the layers, whereas other attributes replace older ones of the same
  // name.
  const Entry components = Extract(entries, "component").value_or(Entry());
  for (std::string_view name : Attributes::Words(components.value)) {
    const ComponentType* type = Registry::FindComponent(name);
    if (!type) FailInMarkup(components.origin, fmt::format("no component is called {}", name));
    node.components.push_back({type, &_source.name});
  }

  for (const Entry& entry : entries) {
    Extract(node.attributes, entry.name);
    for (const auto& [given, cancelled] : CANCELS) {
      // Looks only at older layers, as the new entries are not appended yet. A new `width` removes
      // an older `fill`; a new `size` removes an older `width`, but a new `width` leaves an older
      // `size` in place.
      if (given == entry.name) Extract(node.attributes, cancelled);
    }
  }
  Append(node.attributes, std::move(entries));
}

void TemplateExpander::LayerStyles(Blueprint& node, const std::vector<std::string>& tags, const Entry& names,
                                   int depth) const {
  // Styles that are based on each other in a circle are noticed only by this depth.
  if (depth > MAX_STYLE_DEPTH) FailInMarkup(names.origin, "the style is based on itself");
  const Theme& theme = _library.GetTheme();
  for (std::string_view name : Attributes::Words(names.value)) {
    const MarkupElement* style = nullptr;
    for (const std::string& tag : tags) {
      // The first tag that has the style wins, and TagsOf lists the outermost template first. Of
      // several names in one `style`, later ones lie over earlier ones.
      if (!style) style = theme.FindStyle(fmt::format("{}.{}", tag, name));
    }
    // "button.primary" may be based on the plain "primary".
    if (!style || style->origin == names.origin) style = theme.FindStyle(name);
    if (!style) FailInMarkup(names.origin, fmt::format("the theme has no style {}", name));
    LayerStyle(node, tags, *style, depth + 1);
  }
}

void TemplateExpander::LayerStyle(Blueprint& node, const std::vector<std::string>& tags, const MarkupElement& style,
                                  int depth) const {
  Entries entries = style.attributes;
  // The base styles go underneath, so that the style's own attributes win. These attributes do not
  // pass through Substitute, so a theme cannot use parameters.
  if (const auto bases = Extract(entries, "style")) LayerStyles(node, tags, *bases, depth);
  Layer(node, std::move(entries));
}

TemplateExpander::Template* TemplateExpander::Included(const MarkupElement& element, std::string_view name) const {
  if (element.tag != "include") name = element.tag;
  // A template comes before a registered element of the same name. With a template "button" whose
  // root is <button>, the outer tag gives the template and the root inside it gives the element.
  Template* source = _library.Find(name);
  if (source && !IsInside(*source)) return source;
  // Inside the template of a tag, the tag stands for the bare element.
  if (Registry::FindElement(element.tag)) return nullptr;
  FailInMarkup(element.origin, fmt::format("{} {}", name, source ? "includes itself" : "is no element or template"));
}

std::vector<std::string> TemplateExpander::TagsOf(const MarkupElement& element, Template* included) const {
  // Follows the roots inwards: if "ok" has the root <button> and "button" the root <image>, the
  // result is ok, button, image. A name seen before ends the walk, as when the root of "button" is
  // itself <button>.
  std::vector<std::string> tags{included ? included->name : element.tag};
  while (included) {
    const std::string inner(TemplateNamedBy(included->Root()));
    if (std::ranges::count(tags, inner) > 0) break;
    tags.push_back(inner);
    included = _library.Find(inner);
  }
  return tags;
}

bool TemplateExpander::IsInside(const Template& source) const {
  // Comparing addresses is enough, as the library holds one Template for each name. The chain of
  // callers also catches a circle through several templates.
  return &source == &_source || (_caller && _caller->IsInside(source));
}

}  // namespace VL
