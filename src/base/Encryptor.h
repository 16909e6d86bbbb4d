#pragma once

#include <string>
#include <string_view>

/// Gives a text an opaque but repeatable form, in Base64: Rijndael with a 256-bit block, CBC mode, zero padding.
/// Without a key and a vector (32 characters each), those of the settings are used.
namespace VL::Encryptor {

std::string Encrypt(std::string_view value);
std::string Encrypt(std::string_view key, std::string_view iv, std::string_view value);
/// Both throw std::invalid_argument for a text that is not Base64 of whole blocks.
std::string Decrypt(std::string_view value);
std::string Decrypt(std::string_view key, std::string_view iv, std::string_view value);
/// MD5, as 32 lower-case hexadecimal digits.
std::string Hash(std::string_view value);

}  // namespace VL::Encryptor
