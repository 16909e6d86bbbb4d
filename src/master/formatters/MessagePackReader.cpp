/*
 * Decodes MessagePack values from `_rest`, a view that shrinks from the front as they are read.
 * Bytes are consumed through `Take`, which checks the length first. A value's first byte gives its
 * family by range, and its distance from the family's narrowest code gives the width of what
 * follows. A read that throws may already have consumed bytes, so the reader's position is not to
 * be relied on afterwards.
 */
#include "master/formatters/MessagePackReader.h"

#include <fmt/format.h>

#include <bit>
#include <limits>

#include "base/Strings.h"
#include "master/MasterDataError.h"
#include "master/formatters/MessagePackCodes.h"

namespace VL {
namespace {

using namespace MessagePackCodes;

[[noreturn]] void Refuse(std::uint8_t code, std::string_view wanted) {
  throw MasterDataError(fmt::format("invalid code {:#04x} where {} should be", code, wanted));
}

[[noreturn]] void RunOut() { throw MasterDataError("the data is cut short"); }

// The forms of one family follow each other, and each doubles the width of the one before.
constexpr int Width(std::uint8_t code, std::uint8_t narrowest) { return 1 << (code - narrowest); }

constexpr bool IsBetween(std::uint8_t code, std::uint8_t first, std::uint8_t last) {
  return code >= first && code <= last;
}

// How many leading bytes are ASCII or plainly valid three-byte characters, which is nearly all that the tables hold.
std::size_t PlainPrefix(std::string_view text) {
  // `char` may be signed, and bytes from 0x80 up would then compare as negative.
  const auto byteAt = [text](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
  std::size_t index = 0;
  while (index < text.size()) {
    const std::uint8_t lead = byteAt(index);
    // Leads 0xe0 and 0xed are left out because not every continuation byte may follow them: some
    // would make overlong forms or surrogates. They end the prefix, as two-byte and four-byte
    // characters do.
    if (lead < 0x80) {
      ++index;
    } else if (IsBetween(lead, 0xe1, 0xef) && lead != 0xed && index + 2 < text.size() &&
               IsBetween(byteAt(index + 1), 0x80, 0xbf) && IsBetween(byteAt(index + 2), 0x80, 0xbf)) {
      index += 3;
    } else {
      break;
    }
  }
  return index;
}

// Copies the plain prefix in one piece and rebuilds everything after it one code point at a time.
std::string ValidUtf8(std::string_view text) {
  std::string valid(text.substr(0, PlainPrefix(text)));
  text.remove_prefix(valid.size());
  while (!text.empty()) valid += Strings::ToUtf8(Strings::TakeCodePoint(text));
  return valid;
}

}  // namespace

bool MessagePackReader::TryReadNil() {
  if (Peek() != NIL) return false;
  Take(1);
  return true;
}

std::size_t MessagePackReader::ReadArrayHeader() {
  const std::uint8_t code = TakeCode();
  const bool isFixed = IsBetween(code, FIXARRAY, FIXSTR - 1);
  if (!isFixed && !IsBetween(code, ARRAY16, ARRAY32)) Refuse(code, "an array");
  // Arrays have no 8-bit form, so the width is doubled: two bytes for `ARRAY16` and four for
  // `ARRAY32`.
  const std::uint64_t count = isFixed ? code - FIXARRAY : TakeUnsigned(2 * Width(code, ARRAY16));
  // Each element takes at least one byte, so a larger count cannot be true. This also bounds what
  // a caller may allocate by it.
  if (count > _rest.size()) RunOut();
  return count;
}

int MessagePackReader::ReadInt32() {
  if (Peek() == UINT64 || Peek() == INT64) Refuse(Peek(), "a 32-bit integer");
  const std::int64_t value = ReadInt64();
  // With the 64-bit forms refused, only `UINT32` can leave the range, and only upwards.
  if (value > std::numeric_limits<int>::max()) throw MasterDataError("an integer overflows 32 bits");
  return static_cast<int>(value);
}

std::int64_t MessagePackReader::ReadInt64() {
  const std::uint8_t code = TakeCode();
  // These codes are themselves the value: as a signed byte, 0x05 is 5 and 0xff is -1.
  if (code < FIXMAP || code >= NEGATIVE_FIXINT) return static_cast<std::int8_t>(code);
  if (IsBetween(code, UINT8, UINT64)) return static_cast<std::int64_t>(TakeUnsigned(Width(code, UINT8)));
  if (!IsBetween(code, INT8, INT64)) Refuse(code, "an integer");
  const int width = Width(code, INT8);
  // Shifting the value to the top and back copies its sign bit downwards. For an `INT8` byte of
  // 0xfe the shift is 56 and the result is -2.
  const int spareBits = 64 - 8 * width;
  return static_cast<std::int64_t>(TakeUnsigned(width) << spareBits) >> spareBits;
}

float MessagePackReader::ReadFloat() {
  // `ReadInt64` gives values from 2^63 up as negative numbers; the cast back to unsigned restores
  // them.
  if (Peek() == UINT64) return static_cast<float>(static_cast<std::uint64_t>(ReadInt64()));
  if (Peek() != FLOAT32) return static_cast<float>(ReadInt64());
  Take(1);
  return std::bit_cast<float>(static_cast<std::uint32_t>(TakeUnsigned(4)));
}

MasterText MessagePackReader::ReadText() {
  const std::uint8_t code = TakeCode();
  if (code == NIL) return {};
  if (IsBetween(code, FIXSTR, NIL - 1)) return ValidUtf8(Take(code - FIXSTR));
  if (!IsBetween(code, STR8, STR32)) Refuse(code, "a text");
  return ValidUtf8(Take(TakeUnsigned(Width(code, STR8))));
}

std::optional<std::string_view> MessagePackReader::TryReadExtension(int type) {
  // Reads ahead on a copy, so that a value of another kind leaves this reader where it was. Data
  // that ends too early still throws.
  MessagePackReader ahead = *this;
  const auto size = ahead.TakeExtensionSize(ahead.TakeCode());
  if (!size || ahead.TakeCode() != type) return std::nullopt;
  *this = ahead;
  return Take(*size);
}

// Counts the values still to pass instead of recursing, so deep nesting uses no stack. For [1, [2,
// 3]] the count runs 1, 2, 1, 2, 1, 0.
void MessagePackReader::Skip(std::uint64_t count) {
  while (count > 0) {
    if (count > _rest.size()) RunOut();
    // For a scalar this adds an unsigned -1, which wraps round and so takes one off.
    count += SkipHeader() - 1;
  }
}

// Steps over a scalar, or over the header of a container, and gives the number of values that it contains.
std::uint64_t MessagePackReader::SkipHeader() {
  const std::uint8_t code = TakeCode();
  // A map entry is two values, a key and what it maps to.
  if (IsBetween(code, FIXMAP, FIXARRAY - 1)) return 2 * (code - FIXMAP);
  if (IsBetween(code, FIXARRAY, FIXSTR - 1)) return code - FIXARRAY;
  if (IsBetween(code, ARRAY16, ARRAY32)) return TakeUnsigned(2 * Width(code, ARRAY16));
  if (IsBetween(code, MAP16, MAP32)) return 2 * TakeUnsigned(2 * Width(code, MAP16));
  if (code == NEVER_USED) Refuse(code, "a value");

  if (IsBetween(code, FIXSTR, NIL - 1)) Take(code - FIXSTR);
  if (IsBetween(code, STR8, STR32)) Take(TakeUnsigned(Width(code, STR8)));
  if (IsBetween(code, BIN8, BIN32)) Take(TakeUnsigned(Width(code, BIN8)));
  if (IsBetween(code, FLOAT32, FLOAT64)) Take(4 * Width(code, FLOAT32));
  if (IsBetween(code, UINT8, UINT64)) Take(Width(code, UINT8));
  if (IsBetween(code, INT8, INT64)) Take(Width(code, INT8));
  // The extra byte is the extension's type, which the size does not include.
  if (const auto size = TakeExtensionSize(code)) Take(1 + *size);
  return 0;
}

// For the `EXT` forms this consumes the size field; in either case the type byte is next.
std::optional<std::uint64_t> MessagePackReader::TakeExtensionSize(std::uint8_t code) {
  if (IsBetween(code, FIXEXT1, FIXEXT16)) return Width(code, FIXEXT1);
  if (IsBetween(code, EXT8, EXT32)) return TakeUnsigned(Width(code, EXT8));
  return std::nullopt;
}

std::uint8_t MessagePackReader::Peek() const {
  if (_rest.empty()) RunOut();
  return static_cast<std::uint8_t>(_rest[0]);
}

std::string_view MessagePackReader::Take(std::uint64_t size) {
  if (size > _rest.size()) RunOut();
  const std::string_view taken(_rest.data(), size);
  _rest.remove_prefix(size);
  return taken;
}

// The highest byte comes first: 01 2c gives 1 * 256 + 44 = 300.
std::uint64_t MessagePackReader::TakeUnsigned(int size) {
  std::uint64_t value = 0;
  for (const char byte : Take(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

}  // namespace VL
