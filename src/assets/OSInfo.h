#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Singleton.h"

namespace VL {

/// Who and what this device is, as the game server is told.
class OSInfo : public Singleton<OSInfo> {
 public:
  /// The install id, by which the server knows the player. Made and stored on first use.
  std::string GetUuid();
  /// Makes this device a stranger to the server.
  void ResetUuid();
  std::string GetHashedUuid();
  std::string GetEncryptedUuid();

  /// Whether a player has begun, or chosen to go on with, an account on this installation.
  bool IsInstall() const;
  void Install();

  /// An id of this data folder alone, kept in a file of its own; made on first use.
  std::string GetCacheUuid() const;

  std::string GetAppVer() const;
  std::string GetDeviceName() const;
  /// Asked once and kept, since the device that draws does not change while the game runs.
  std::string GetGraphicsDeviceName();
  std::string GetOs() const { return "Android"; }
  std::string GetOsVer() const;
  /// Free space in whole MiB.
  std::int64_t GetStorage() const;

 private:
  std::optional<std::string> _graphicsDeviceName;
};

}  // namespace VL
