/*
 * Encrypts and decrypts message bodies with the key and vector held by the object. setErr pads
 * with zeros, encrypts and then encodes as Base64; getErr undoes these steps in reverse order.
 * Both go through Transform, which accepts only whole blocks and returns as many bytes as it gets.
 */
#include "base/BugFix.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "base/Base64.h"
#include "base/Constants.h"
#include "base/ZeroPadding.h"

namespace VL {
namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t BLOCK_SIZE = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

BugFix BugFix::Instance() { return {Constants::GetSettings().bodyKey, Constants::GetSettings().bodyIv}; }

// The sizes are checked here because OpenSSL takes bare pointers and would read past the end of a
// shorter key or vector.
BugFix::BugFix(std::string key, std::string iv) : _key(std::move(key)), _iv(std::move(iv)) {
  if (_key.size() != KEY_SIZE || _iv.size() != BLOCK_SIZE) {
    throw std::invalid_argument("the body cipher needs a key of 32 characters and a vector of 16");
  }
}

std::string BugFix::setErr(std::string_view plain) const {
  return Base64::Encode(Transform(ZeroPadding::Add(plain, BLOCK_SIZE), true));
}

std::string BugFix::getErr(std::string_view cipher) const {
  return ZeroPadding::Strip(Transform(Base64::Decode(cipher), false));
}

std::string BugFix::Transform(std::string_view blocks, bool encrypt) const {
  if (blocks.size() % BLOCK_SIZE != 0) throw std::invalid_argument("the cipher text is not whole blocks");
  // Each call has its own context and starts again from _iv, so calls do not depend on one
  // another.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  std::string result(blocks.size(), '\0');
  int written = 0;
  // With the library's padding off, whole blocks come out of EVP_CipherUpdate completely and no
  // final call is needed. With it on, decryption would hold back the last block.
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(_key), Bytes(_iv), encrypt) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
      !EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(result.data()), &written, Bytes(blocks),
                        static_cast<int>(blocks.size()))) {
    throw std::runtime_error("the body cipher failed");
  }
  return result;
}

}  // namespace VL
