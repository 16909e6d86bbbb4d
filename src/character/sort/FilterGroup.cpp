/*
 * Keeps the ticks of one button row as flags by key and turns them into text and back. Loading and
 * tapping both end with the fallback that ticks ALL when nothing else is left.
 */
#include "character/sort/FilterGroup.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"

namespace VL {

void FilterGroup::SetLoadData(std::string_view text) {
  UnselectAll();
  for (const std::string& part : Strings::Split(text, ",")) {
    if (const auto key = Strings::TryParseInt(part)) _keys[*key] = true;
  }
  FallBackToAll();
}

std::string FilterGroup::GetSaveData() const {
  std::string text;
  for (const auto& [key, isSelected] : _keys) {
    if (isSelected) text += fmt::format("{},", key);
  }
  return text;
}

void FilterGroup::Tap(int key) {
  if (key == ALL) {
    UnselectAll();
  } else {
    // From ALL alone, tapping 3 leaves only 3; tapping 3 again empties the row, so ALL returns.
    _keys[ALL] = false;
    _keys[key] = !IsSelected(key);
  }
  FallBackToAll();
}

bool FilterGroup::IsSelected(int key) const { return _keys.contains(key) && _keys.at(key); }

void FilterGroup::UnselectAll() {
  for (auto& [key, isSelected] : _keys) isSelected = false;
}

void FilterGroup::FallBackToAll() {
  if (std::ranges::none_of(_keys, [](const auto& entry) { return entry.second; })) _keys[ALL] = true;
}

}  // namespace VL
