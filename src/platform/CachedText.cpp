/*
 * Wraps one text in a small binary stream and takes it out again. Encode writes a fixed header,
 * the text object's mark and id, the length, the bytes and an end mark. Decode walks the same
 * fields in the same order through a Reader, which keeps the position, and gives nothing at the
 * first mismatch, so the two must change together.
 */
#include "platform/CachedText.h"

#include <cstdint>

namespace VL::CachedText {
namespace {

constexpr char STREAM_HEADER = 0x00;
constexpr char TEXT_OBJECT = 0x06;
constexpr char STREAM_END = 0x0B;
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t HEADER_ID = -1;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;
constexpr std::int32_t TEXT_ID = 1;
/// Five groups of seven bits hold any 32-bit length.
constexpr int MOST_LENGTH_BYTES = 5;

// Writes the low byte first whatever the machine's byte order: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF.
void PutInt(std::string& bytes, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
}

/// Reads bytes front to back; any read past the end makes it fail for good.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  bool Byte(char wanted) { return Take(1) == std::string_view(&wanted, 1); }
  bool Int(std::int32_t wanted) {
    std::string expected;
    PutInt(expected, wanted);
    return Take(4) == expected;
  }
  // Undoes the grouping that Encode writes, lowest seven bits first: the bytes AC 02 give 0x2C |
  // (2 << 7), which is 300. A fifth byte that still has its top bit set gives nothing.
  std::optional<std::uint32_t> Length() {
    std::uint32_t length = 0;
    for (int i = 0; i < MOST_LENGTH_BYTES; ++i) {
      const std::string_view byte = Take(1);
      if (byte.empty()) return std::nullopt;
      const auto value = static_cast<std::uint8_t>(byte[0]);
      length |= static_cast<std::uint32_t>(value & 0x7F) << (7 * i);
      if ((value & 0x80) == 0) return length;
    }
    return std::nullopt;
  }
  std::optional<std::string_view> Text(std::uint32_t length) {
    // Checked before Take, whose empty view on failure would look like a text of length zero.
    if (length > _bytes.size() - _at) return std::nullopt;
    return Take(length);
  }
  bool AtEnd() const { return _at == _bytes.size(); }

 private:
  std::string_view Take(size_t count) {
    if (count > _bytes.size() - _at) {
      _at = _bytes.size();
      return {};
    }
    const std::string_view taken = _bytes.substr(_at, count);
    _at += count;
    return taken;
  }

  std::string_view _bytes;
  size_t _at = 0;
};

}  // namespace

std::string Encode(std::string_view text) {
  std::string bytes(1, STREAM_HEADER);
  for (std::int32_t value : {ROOT_ID, HEADER_ID, MAJOR_VERSION, MINOR_VERSION}) PutInt(bytes, value);
  bytes += TEXT_OBJECT;
  PutInt(bytes, TEXT_ID);
  auto length = static_cast<std::uint32_t>(text.size());
  // The body runs at least once, so an empty text still gets its length byte, 00.
  do {
    const auto group = static_cast<std::uint8_t>(length & 0x7F);
    length >>= 7;
    bytes += static_cast<char>(length != 0 ? group | 0x80 : group);
  } while (length != 0);
  bytes += text;
  bytes += STREAM_END;
  return bytes;
}

std::optional<std::string> Decode(std::string_view bytes) {
  Reader reader(bytes);
  if (!reader.Byte(STREAM_HEADER) || !reader.Int(ROOT_ID) || !reader.Int(HEADER_ID) || !reader.Int(MAJOR_VERSION) ||
      !reader.Int(MINOR_VERSION) || !reader.Byte(TEXT_OBJECT) || !reader.Int(TEXT_ID)) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> length = reader.Length();
  if (!length) return std::nullopt;
  const std::optional<std::string_view> text = reader.Text(*length);
  // Bytes left over after the end mark make the record invalid too.
  if (!text || !reader.Byte(STREAM_END) || !reader.AtEnd()) return std::nullopt;
  return std::string(*text);
}

}  // namespace VL::CachedText
