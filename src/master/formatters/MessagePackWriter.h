#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "master/records/MasterRecord.h"

namespace VL {

// Writes the MessagePack forms that master tables use, each in its shortest form unless it says otherwise.
class MessagePackWriter {
 public:
  const std::string& Bytes() const { return _bytes; }

  void WriteNil();
  void WriteArrayHeader(std::size_t count);
  void WriteInt32(int value);
  // Always five bytes.
  void WriteFixedInt32(int value);
  void WriteFloat(float value);
  void WriteText(const MasterText& text);
  // Always under the widest header.
  void WriteExtension(int type, std::string_view data);
  void WriteRaw(std::string_view bytes) { _bytes += bytes; }

 private:
  // A first byte, and then the low `width` bytes of `value`.
  void Put(std::uint8_t code, std::uint64_t value = 0, int width = 0);
  // `narrowest` is the code of a family's 8-bit form.
  void PutUnsigned(std::uint8_t narrowest, std::uint64_t value);

  std::string _bytes;
};

}  // namespace VL
