#pragma once

#include <string>
#include <string_view>

namespace VL {

/// The cipher of encrypted request and reply bodies: AES-256 in CBC mode, zero padding, Base64.
class BugFix {
 public:
  /// With the key and the vector of the settings.
  static BugFix Instance();
  /// Throws std::invalid_argument unless the key has 32 bytes and the vector 16.
  BugFix(std::string key, std::string iv);

  /// Encrypts.
  std::string setErr(std::string_view plain) const;
  /// Decrypts. Throws std::invalid_argument for a text that is not Base64 of whole blocks.
  std::string getErr(std::string_view cipher) const;

 private:
  std::string Transform(std::string_view blocks, bool encrypt) const;

  std::string _key;
  std::string _iv;
};

}  // namespace VL
