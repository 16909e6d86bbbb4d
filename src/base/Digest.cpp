/*
 * Both public functions pass their algorithm to one helper, which hashes the whole input in a
 * single OpenSSL call and throws if that call fails.
 */
#include "base/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace VL::Digest {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1) {
    throw std::runtime_error("the digest algorithm is not available");
  }
  // Only the first `size` bytes were filled: 16 for MD5 and 32 for SHA-256, so 32 or 64 digits.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string Sha256(std::string_view bytes) { return HexDigest(EVP_sha256(), bytes); }

std::string Md5(std::string_view bytes) { return HexDigest(EVP_md5(), bytes); }

}  // namespace VL::Digest
