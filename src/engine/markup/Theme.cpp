/*
 * Collects named colours and styles from theme markup and hands them out by name. Add files each
 * child in one of two maps, so a colour and a style may share a name. An unknown name gives an
 * empty result from the Find methods and an exception from GetColor.
 */
#include "engine/markup/Theme.h"

#include <stdexcept>

#include "engine/markup/Templates.h"

namespace VL {

const Theme& Theme::Inst() { return Templates::Inst().GetTheme(); }

void Theme::Add(const MarkupElement& theme) {
  for (const MarkupElement& element : theme.children) {
    const std::string name(element.Value("name"));
    if (name.empty()) FailInMarkup(element.origin, "the name is missing");

    bool isNew = false;
    if (element.tag == "color") {
      const auto color = Attributes(element.attributes, *this, element.origin).Find<Color>("value");
      if (!color) FailInMarkup(element.origin, "the value is missing");
      // An entry that exists already stays as it was, and emplace gives false, which the check
      // after the branches turns into an error.
      isNew = _colors.emplace(name, *color).second;
    } else if (element.tag == "style") {
      MarkupElement style = element;
      // The map's key holds the name, so the stored copy goes without it.
      std::erase_if(style.attributes, [](const auto& entry) { return entry.name == "name"; });
      for (auto& entry : style.attributes) entry.mayGoUnread = true;
      isNew = _styles.emplace(name, std::move(style)).second;
    } else {
      FailInMarkup(element.origin, "a theme holds only <color> and <style>");
    }
    if (!isNew) FailInMarkup(element.origin, name + " is defined twice");
  }
}

std::optional<Color> Theme::FindColor(std::string_view name) const {
  const auto found = _colors.find(name);
  return found == _colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::GetColor(std::string_view name) const {
  if (const auto color = FindColor(name)) return *color;
  throw std::runtime_error("the theme has no colour " + std::string(name));
}

// The pointer leads into the map, whose entries stay in place when others are added.
const MarkupElement* Theme::FindStyle(std::string_view name) const {
  const auto found = _styles.find(name);
  return found == _styles.end() ? nullptr : &found->second;
}

}  // namespace VL
