#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/TagElement.h"
#include "ui/text/TipsInfo.h"

namespace VL {

/// Reads the markup of one line of a scene; see docs/scenes.md.
class TagSettings {
 public:
  /// The jump of an option that holds an end tag, and of one that names no row. Both go on with the next row.
  static constexpr int InvalidIndex = -1, NextIndex = -2;

  struct SelectInfo {
    std::string text;
    int jumpID = NextIndex;
    /// Its place among the options, from 1.
    int index = 0;
  };

  void SetTagText(std::string_view msg);
  /// With `isRich`, in the markup of `Text`.
  std::string GetText(bool isRich) const { return GetString(_tagEleRoot, isRich); }
  /// The options of the line's first choice, without those that have no text.
  std::vector<SelectInfo> GetSelect() const;
  /// An end tag inside another tag does not count.
  bool GetEnd() const;
  std::vector<TipsInfo> GetTips() const;

 private:
  std::vector<TagElement> _tagEleRoot;
};

}  // namespace VL
