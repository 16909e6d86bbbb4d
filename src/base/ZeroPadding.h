#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The padding of both ciphers: zero bytes up to the end of the last block, and no extra block.
namespace VL::ZeroPadding {

inline std::string Add(std::string_view text, size_t blockSize) {
  std::string padded(text);
  padded.resize((text.size() + blockSize - 1) / blockSize * blockSize);
  return padded;
}

inline std::string Strip(std::string padded) {
  padded.erase(padded.find_last_not_of('\0') + 1);
  return padded;
}

}  // namespace VL::ZeroPadding
