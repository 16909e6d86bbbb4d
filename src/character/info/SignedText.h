#pragma once

#include <string>

#include "engine/text/Text.h"

namespace VL {

/// Writes a bonus as "+5", "0" or "-3".
inline void ShowSigned(Text& text, int value, Color color) {
  text.SetText((value > 0 ? "+" : "") + std::to_string(value));
  text.SetColor(color);
}

}  // namespace VL
