/*
 * Converts between UTF-8 and Shift_JIS through two tables that iconv fills once, on first use.
 * Decoding every admitted code gives one table, and the other is its reverse. Byte counts come
 * from a full conversion, so they match its output exactly.
 */
#include "ui/text/CSelfEncoder.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "base/Strings.h"

namespace VL::CSelfEncoder {
namespace {

constexpr unsigned CODE_COUNT = 0x10000;

bool IsLeadByte(unsigned byte) { return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xea); }

bool IsLeftOut(unsigned code) {
  return code == 0x80 || code == 0xa0 || (code >= 0xfd && code < 0x8100) || (code >= 0xf040 && code <= 0xf9fc);
}

/// 0 unless `code` is exactly one character.
std::uint16_t Decode(iconv_t decoder, unsigned code) {
  char bytes[]{static_cast<char>(code >> 8), static_cast<char>(code)};
  unsigned char unit[2]{};
  size_t inLeft = code > 0xff ? 2 : 1, outLeft = sizeof unit;
  char *in = std::end(bytes) - inLeft, *out = reinterpret_cast<char*>(unit);
  iconv(decoder, &in, &inLeft, &out, &outLeft);
  // The output has room for one UTF-16 unit, so two single-byte characters such as 0xB1 0x41 leave
  // a byte unread and give 0, as does a lone lead byte.
  return inLeft == 0 ? unit[0] << 8 | unit[1] : 0;
}

struct CodeTables {
  CodeTables() {
    const iconv_t decoder = iconv_open("UTF-16BE", "CP932");
    if (decoder == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv does not know CP932");
    // Upward, so that of several codes for one character the largest stays.
    for (unsigned code = 1; code < CODE_COUNT; ++code) {
      toUnicode[code] = IsLeftOut(code) ? 0 : Decode(decoder, code);
      if (toUnicode[code] != 0) toSjis[toUnicode[code]] = code;
    }
    iconv_close(decoder);
  }

  std::array<std::uint16_t, CODE_COUNT> toUnicode{};
  std::array<std::uint16_t, CODE_COUNT> toSjis{};
};

const CodeTables& Tables() {
  // The language makes this initialisation happen once even across threads; if it throws, the next
  // call tries again.
  static const CodeTables TABLES;
  return TABLES;
}

}  // namespace

int GetByteCount(std::string_view text) { return static_cast<int>(ToSJIS(text).size()); }

std::string ToSJIS(std::string_view text) {
  std::string bytes;
  for (const char32_t character : Strings::ToUtf32(text)) {
    if (character >= CODE_COUNT) {
      // Such a character takes two UTF-16 units, hence two zero bytes.
      bytes.append(2, '\0');
      continue;
    }
    const unsigned code = Tables().toSjis[character];
    // The letter A has code 0x41 and gives one byte; あ has 0x82A0 and gives two.
    if (IsLeadByte(code >> 8)) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code);
  }
  return bytes;
}

std::string ToUnicode(std::string_view sjisBytes) {
  std::u32string text;
  for (size_t i = 0; i < sjisBytes.size(); ++i) {
    unsigned code = static_cast<unsigned char>(sjisBytes[i]);
    if (IsLeadByte(code) && ++i < sjisBytes.size()) code = code << 8 | static_cast<unsigned char>(sjisBytes[i]);
    text += Tables().toUnicode[code];
  }
  return Strings::ToUtf8(text);
}

}  // namespace VL::CSelfEncoder
