#pragma once

#include <string>
#include <string_view>

/// Shift_JIS (code page 932 without its user-defined area), in whose bytes the markup measures words: one for a
/// half-width character, two for a full-width one. The codes from 0xED40 up count as single bytes.
namespace VL::CSelfEncoder {

/// A character without a code counts 1 for each of its UTF-16 units.
int GetByteCount(std::string_view text);
/// A character without a code becomes a zero byte.
std::string ToSJIS(std::string_view text);
/// A code without a character, or one that is cut short, becomes U+0000.
std::string ToUnicode(std::string_view sjisBytes);

}  // namespace VL::CSelfEncoder
