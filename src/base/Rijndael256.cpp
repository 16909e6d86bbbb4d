/*
 * Encrypts and decrypts whole 32-byte blocks in CBC mode. The constructor expands the key into
 * fifteen round keys that both directions share; later calls leave them alone, and each call
 * starts again from the stored vector. The substitution tables are worked out at compile time from
 * the field arithmetic in `Multiply`. No padding is added or removed, so callers bring a multiple
 * of 32 bytes, and an empty text gives an empty result.
 */
#include "base/Rijndael256.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace VL {
namespace {

using Block = std::array<uint8_t, Rijndael256::BLOCK_SIZE>;
using Column = std::array<uint8_t, 4>;
using SubstitutionBox = std::array<uint8_t, 256>;

constexpr size_t ROWS = 4;
constexpr size_t COLUMNS = Rijndael256::BLOCK_SIZE / ROWS;

/// How far each row turns to the left. The wide block does not use the 0, 1, 2, 3 of AES.
constexpr std::array<size_t, ROWS> ROW_SHIFTS = {0, 1, 3, 4};
// Each entry completes the turn of ROW_SHIFTS to a full circle of eight columns, as in 1 + 7 and 3
// + 5.
constexpr std::array<size_t, ROWS> INVERSE_ROW_SHIFTS = {0, 7, 5, 4};
constexpr Column MIX = {2, 3, 1, 1};
// Undoes MIX: the two matrices made by rotating these rows multiply to the identity.
constexpr Column INVERSE_MIX = {14, 11, 13, 9};

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b != 0; b >>= 1) {
    // Adding in this field is XOR, so the set bits of `b` select which doublings of `a` are
    // combined. Multiply(0x80, 2) doubles 0x80 past eight bits, and the reduction leaves 0x1b.
    if (b & 1) product ^= a;
    a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
  }
  return product;
}

/// Each byte's multiplicative inverse, put through the cipher's affine map.
constexpr SubstitutionBox S_BOX = [] {
  constexpr uint8_t AFFINE_CONSTANT = 0x63;
  constexpr uint8_t GENERATOR = 3;
  constexpr uint8_t INVERSE_GENERATOR = 0xf6;
  // Sets entry 0 only. Zero has no inverse and the loop below never reaches it.
  SubstitutionBox box{AFFINE_CONSTANT};
  uint8_t value = 1;
  uint8_t inverse = 1;
  // The powers of 3 run through all 255 nonzero bytes before returning to 1. Multiplying `inverse`
  // by the inverse of 3 at each step keeps value * inverse at 1, so no search is needed. For value
  // 1 the turns give 0x1f, and 0x63 ^ 0x1f makes the entry 0x7c.
  do {
    box[value] = AFFINE_CONSTANT;
    for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(inverse, turn);
    value = Multiply(value, GENERATOR);
    inverse = Multiply(inverse, INVERSE_GENERATOR);
  } while (value != 1);
  return box;
}();

constexpr SubstitutionBox INVERSE_S_BOX = [] {
  SubstitutionBox box{};
  for (size_t i = 0; i < box.size(); ++i) box[S_BOX[i]] = static_cast<uint8_t>(i);
  return box;
}();

template <size_t N>
void Substitute(std::array<uint8_t, N>& bytes, const SubstitutionBox& box) {
  for (uint8_t& byte : bytes) byte = box[byte];
}

void Add(Block& state, const Block& other) {
  for (size_t i = 0; i < state.size(); ++i) state[i] ^= other[i];
}

void ShiftRows(Block& state, const std::array<size_t, ROWS>& shifts) {
  const Block before = state;
  // Bytes lie column after column, so moving one column along a row means four bytes. Byte 1 takes
  // byte 5, and byte 2, in the row that turns by 3, takes byte 14.
  for (size_t i = 0; i < state.size(); ++i) state[i] = before[(i + shifts[i % ROWS] * ROWS) % state.size()];
}

void MixColumns(Block& state, const Column& factors) {
  // The state is cleared because the products below are summed into it with XOR.
  const Block before = std::exchange(state, {});
  for (size_t top = 0; top < state.size(); top += ROWS) {
    for (size_t row = 0; row < ROWS; ++row) {
      for (size_t i = 0; i < ROWS; ++i) state[top + row] ^= Multiply(before[top + (row + i) % ROWS], factors[i]);
    }
  }
}

Block ToBlock(std::string_view bytes) {
  // Also catches the shorter last piece that `Encrypt` and `Decrypt` cut from a text that is not a
  // multiple of 32 bytes.
  if (bytes.size() != Rijndael256::BLOCK_SIZE) throw std::invalid_argument("a block of 32 bytes is expected");
  Block block;
  std::ranges::copy(bytes, block.begin());
  return block;
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key, std::string_view iv) : _iv(ToBlock(iv)) { ExpandKey(ToBlock(key)); }

std::string Rijndael256::Encrypt(std::string_view plain) const {
  std::string cipher;
  Block state = _iv;
  for (size_t at = 0; at < plain.size(); at += BLOCK_SIZE) {
    // `state` still holds the previous cipher block, or the vector at the start, which is what
    // chains the blocks.
    Add(state, ToBlock(plain.substr(at, BLOCK_SIZE)));
    EncryptBlock(state);
    cipher.append(state.begin(), state.end());
  }
  return cipher;
}

std::string Rijndael256::Decrypt(std::string_view cipher) const {
  std::string plain;
  Block previous = _iv;
  for (size_t at = 0; at < cipher.size(); at += BLOCK_SIZE) {
    const Block block = ToBlock(cipher.substr(at, BLOCK_SIZE));
    Block state = block;
    DecryptBlock(state);
    // The chain runs over cipher blocks, so the untouched `block` is kept for the next turn, not
    // the decrypted state.
    Add(state, std::exchange(previous, block));
    plain.append(state.begin(), state.end());
  }
  return plain;
}

// The key is as long as a block, so each round key follows from the one before it.
void Rijndael256::ExpandKey(const Block& key) {
  _roundKeys[0] = key;
  uint8_t roundConstant = 1;
  for (size_t round = 1; round <= ROUNDS; ++round) {
    const Block& previous = _roundKeys[round - 1];
    Column word;
    // Starts from the last column of the previous round key, turned by one byte.
    std::ranges::rotate_copy(previous.end() - ROWS, previous.end() - ROWS + 1, previous.end(), word.begin());
    Substitute(word, S_BOX);
    word[0] ^= roundConstant;
    // Doubles within the field: round 8 uses 0x80 and round 9 uses 0x1b.
    roundConstant = Multiply(roundConstant, 2);

    for (size_t column = 0; column < COLUMNS; ++column) {
      // A key of eight columns needs a second substitution halfway, at column 4, without a turn or
      // a round constant.
      if (column == COLUMNS / 2) Substitute(word, S_BOX);
      for (size_t row = 0; row < ROWS; ++row) {
        // `word` carries over from column to column, so each new column depends on the one before
        // it and on the same column of the previous key.
        word[row] ^= previous[column * ROWS + row];
        _roundKeys[round][column * ROWS + row] = word[row];
      }
    }
  }
}

void Rijndael256::EncryptBlock(Block& state) const {
  Add(state, _roundKeys[0]);
  for (size_t round = 1; round <= ROUNDS; ++round) {
    Substitute(state, S_BOX);
    ShiftRows(state, ROW_SHIFTS);
    // The last round leaves out the mixing, and `DecryptBlock` must skip it in the same round.
    if (round != ROUNDS) MixColumns(state, MIX);
    Add(state, _roundKeys[round]);
  }
}

void Rijndael256::DecryptBlock(Block& state) const {
  // Runs the steps of `EncryptBlock` backwards, each with its inverse. The unsigned counter stops
  // at 0, and that round key is added after the loop.
  for (size_t round = ROUNDS; round >= 1; --round) {
    Add(state, _roundKeys[round]);
    if (round != ROUNDS) MixColumns(state, INVERSE_MIX);
    ShiftRows(state, INVERSE_ROW_SHIFTS);
    Substitute(state, INVERSE_S_BOX);
  }
  Add(state, _roundKeys[0]);
}

}  // namespace VL
