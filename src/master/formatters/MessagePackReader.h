#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "master/records/MasterRecord.h"

namespace VL {

// Reads the MessagePack forms that master tables use. The bytes come from the network, so every count and length is
// held against what remains; anything wrong throws `MasterDataError`.
class MessagePackReader {
 public:
  explicit MessagePackReader(std::string_view bytes) : _rest(bytes) {}

  std::string_view Rest() const { return _rest; }

  bool TryReadNil();
  std::size_t ReadArrayHeader();
  // Refuses the 64-bit forms, even for a value that would fit.
  int ReadInt32();
  std::int64_t ReadInt64();
  // Takes any integer too, but not a 64-bit float.
  float ReadFloat();
  // Nil is an absent text. Malformed UTF-8 reads as U+FFFD.
  MasterText ReadText();
  // The data of an extension of this type; anything else is left unread.
  std::optional<std::string_view> TryReadExtension(int type);
  // Steps over whole values, however deeply they nest.
  void Skip(std::uint64_t count);

 private:
  std::uint8_t Peek() const;
  std::string_view Take(std::uint64_t size);
  std::uint64_t TakeUnsigned(int size);
  std::uint8_t TakeCode() { return static_cast<std::uint8_t>(Take(1)[0]); }
  std::optional<std::uint64_t> TakeExtensionSize(std::uint8_t code);
  std::uint64_t SkipHeader();

  std::string_view _rest;
};

}  // namespace VL
