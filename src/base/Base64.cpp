/*
 * Wraps OpenSSL's block functions for Base64, sizing the output beforehand and checking the
 * padding that the library does not.
 */
#include "base/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace VL::Base64 {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Encode(std::string_view bytes) {
  // Every started group of 3 bytes takes 4 digits: 4 bytes give (4 + 2) / 3 * 4 = 8. The library's
  // closing zero byte lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::string Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // The library reads "=" as a zero digit wherever it stands, and leaves the padding's bytes in its output.
  const size_t firstPad = digits.find('=');
  // Everything from the first "=" on counts as padding, so "=" in the middle is refused. "YQ=="
  // has 2, which leaves 3 - 2 = 1 byte.
  const size_t padding = firstPad == std::string::npos ? 0 : digits.size() - firstPad;
  const bool wellPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!wellPadded ||
      EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
    throw std::invalid_argument("the text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace VL::Base64
