/*
 * Answers questions about the device and keeps its ids. The UUID lives in the identity preferences
 * and is made when first asked for, the cache id in a file of its own, and the mark left by
 * Install is a file too. The remaining answers come from Device.
 */
#include "assets/OSInfo.h"

#include <stdexcept>

#include "base/Constants.h"
#include "base/Encryptor.h"
#include "base/Files.h"
#include "platform/Device.h"
#include "platform/Guid.h"

namespace VL {
namespace {

constexpr std::string_view UUID_KEY = "UUID";

// Its existence is what counts; the text inside is not read back here.
std::filesystem::path MarkerFile() { return Device::Inst().DataFolder() / "Gfoj9RLo4f"; }

}  // namespace

std::string OSInfo::GetUuid() {
  const Preferences& identity = Device::Inst().Identity();
  if (identity.GetString(UUID_KEY).empty()) ResetUuid();
  // Read again, because ResetUuid may just have stored a new id.
  return identity.GetString(UUID_KEY);
}

void OSInfo::ResetUuid() {
  Preferences& identity = Device::Inst().Identity();
  identity.SetString(UUID_KEY, NewGuid());
  // Saved at once, since an id lost with the process would be replaced by a different one.
  identity.Save();
}

std::string OSInfo::GetHashedUuid() { return Encryptor::Hash(GetUuid()); }

std::string OSInfo::GetEncryptedUuid() { return Encryptor::Encrypt(GetUuid()); }

bool OSInfo::IsInstall() const { return Files::Exists(MarkerFile()); }

void OSInfo::Install() {
  if (!Files::Write(MarkerFile(), "Thank you for playing. We hope that you will enjoy.")) {
    throw std::runtime_error("cannot write " + MarkerFile().string());
  }
}

std::string OSInfo::GetCacheUuid() const {
  const std::filesystem::path file = Device::Inst().DataFolder() / "Editor" / "uuid.txt";
  // A file that can be read wins, whatever it holds.
  if (std::optional<std::string> kept = Files::Read(file)) return *kept;
  std::string uuid = NewGuid();
  // Throws rather than return an id that would differ on the next call.
  if (!Files::Write(file, uuid)) throw std::runtime_error("cannot write " + file.string());
  return uuid;
}

std::string OSInfo::GetGraphicsDeviceName() {
  if (!_graphicsDeviceName) _graphicsDeviceName = Device::Inst().GraphicsDeviceName();
  return *_graphicsDeviceName;
}

std::string OSInfo::GetAppVer() const { return Device::Inst().AppVersion(); }

std::string OSInfo::GetDeviceName() const { return Device::Inst().Model() + ";" + GetOs(); }

std::string OSInfo::GetOsVer() const { return Device::Inst().OsRelease(); }

std::int64_t OSInfo::GetStorage() const { return Device::Inst().FreeSpace() / Constants::MEGA_BYTES; }

}  // namespace VL
