/*
 * Encryption pads the text, enciphers it and writes Base64; decryption undoes these steps in
 * reverse order. The forms without a key pass the settings' key and vector to the full ones.
 */
#include "base/Encryptor.h"

#include "base/Base64.h"
#include "base/Constants.h"
#include "base/Digest.h"
#include "base/Rijndael256.h"
#include "base/ZeroPadding.h"

namespace VL::Encryptor {

std::string Encrypt(std::string_view value) {
  return Encrypt(Constants::GetSettings().stringKey, Constants::GetSettings().stringIv, value);
}

std::string Encrypt(std::string_view key, std::string_view iv, std::string_view value) {
  // The cipher is built anew for each call, so the chaining starts from `iv` each time.
  return Base64::Encode(Rijndael256(key, iv).Encrypt(ZeroPadding::Add(value, Rijndael256::BLOCK_SIZE)));
}

std::string Decrypt(std::string_view value) {
  return Decrypt(Constants::GetSettings().stringKey, Constants::GetSettings().stringIv, value);
}

std::string Decrypt(std::string_view key, std::string_view iv, std::string_view value) {
  return ZeroPadding::Strip(Rijndael256(key, iv).Decrypt(Base64::Decode(value)));
}

std::string Hash(std::string_view value) { return Digest::Md5(value); }

}  // namespace VL::Encryptor
