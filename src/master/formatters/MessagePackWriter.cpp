/*
 * Appends MessagePack values to `_bytes`, choosing a form by the size of the value and leaving the
 * bytes to `Put`. Nothing tracks nesting: after `WriteArrayHeader` the caller must write exactly
 * as many values as it announced.
 */
#include "master/formatters/MessagePackWriter.h"

#include <bit>

#include "master/formatters/MessagePackCodes.h"

namespace VL {

using namespace MessagePackCodes;

void MessagePackWriter::WriteNil() { Put(NIL); }

void MessagePackWriter::WriteArrayHeader(std::size_t count) {
  if (count < FIXSTR - FIXARRAY) return Put(FIXARRAY + count);
  if (count <= UINT16_MAX) return Put(ARRAY16, count, 2);
  Put(ARRAY32, count, 4);
}

void MessagePackWriter::WriteInt32(int value) {
  if (value > INT8_MAX) return PutUnsigned(UINT8, value);
  // As a signed byte `NEGATIVE_FIXINT` is -32, so -32 to 127 fit in the code byte itself, while
  // -33 needs `INT8`.
  if (value >= static_cast<std::int8_t>(NEGATIVE_FIXINT)) return Put(value);
  if (value >= INT8_MIN) return Put(INT8, value, 1);
  if (value >= INT16_MIN) return Put(INT16, value, 2);
  WriteFixedInt32(value);
}

void MessagePackWriter::WriteFixedInt32(int value) { Put(INT32, value, 4); }

void MessagePackWriter::WriteFloat(float value) { Put(FLOAT32, std::bit_cast<std::uint32_t>(value), 4); }

void MessagePackWriter::WriteText(const MasterText& text) {
  if (text.IsAbsent()) return WriteNil();
  if (text.size() < NIL - FIXSTR) {
    Put(FIXSTR + text.size());
  } else {
    PutUnsigned(STR8, text.size());
  }
  WriteRaw(text);
}

void MessagePackWriter::WriteExtension(int type, std::string_view data) {
  Put(EXT32, data.size(), 4);
  Put(type);
  WriteRaw(data);
}

// Shifts by the remaining width, so the highest byte goes first: 300 in two bytes is 01 2c.
void MessagePackWriter::Put(std::uint8_t code, std::uint64_t value, int width) {
  _bytes += static_cast<char>(code);
  while (width-- > 0) _bytes += static_cast<char>(value >> 8 * width);
}

void MessagePackWriter::PutUnsigned(std::uint8_t narrowest, std::uint64_t value) {
  // Relies on the wider codes following the narrowest: 300 gives one doubling, hence the 16-bit
  // code and two bytes.
  const int doublings = value <= UINT8_MAX ? 0 : value <= UINT16_MAX ? 1 : 2;
  Put(narrowest + doublings, value, 1 << doublings);
}

}  // namespace VL
