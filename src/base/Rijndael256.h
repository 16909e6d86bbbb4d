#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace VL {

/// Rijndael with a 256-bit block and a 256-bit key, in CBC mode. AES fixes the block at 128 bits, so the
/// cryptographic libraries do not offer this one.
class Rijndael256 {
 public:
  static constexpr size_t BLOCK_SIZE = 32;

  /// Throws std::invalid_argument unless the key and the vector are one block long each.
  Rijndael256(std::string_view key, std::string_view iv);

  /// Both take whole blocks only, and throw std::invalid_argument otherwise.
  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view cipher) const;

 private:
  /// Eight columns of four bytes, column after column.
  using Block = std::array<uint8_t, BLOCK_SIZE>;
  static constexpr size_t ROUNDS = 14;

  void ExpandKey(const Block& key);
  void EncryptBlock(Block& state) const;
  void DecryptBlock(Block& state) const;

  std::array<Block, ROUNDS + 1> _roundKeys{};
  Block _iv{};
};

}  // namespace VL
