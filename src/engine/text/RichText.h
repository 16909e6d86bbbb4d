#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace VL {

/// One character of a text, with what the tags round it say.
struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  float size = 0;  // 0 is the text's own
  std::optional<Color> color;
};

using StyledText = std::vector<StyledCharacter>;

StyledText ParsePlainText(std::string_view text);

/// Understands <b>, <size=30> and <color=#rrggbb> (also #rgb, #rrggbbaa and plain names such as red), nested at will.
/// A tag that no closing tag follows, like anything else in angle brackets, is ordinary text.
StyledText ParseRichText(std::string_view markup);

}  // namespace VL
