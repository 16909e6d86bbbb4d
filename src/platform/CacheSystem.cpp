/*
 * Keeps JSON values as one file per key in the cache folder under the device's data folder. Save,
 * Clear, Read and SetAside share ToPath, so they agree on the file for a key.
 */
#include "platform/CacheSystem.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/Device.h"

namespace VL {

// Writes with owner-only access and throws if the write fails, so callers must expect an
// exception.
void CacheSystem::Save(std::string_view key, const Json& param) {
  const std::filesystem::path path = ToPath(key);
  if (!Files::Write(path, param.dump(), Files::Access::OWNER_ONLY)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void CacheSystem::Clear(std::string_view key) { Files::Remove(ToPath(key)); }

// Renames the file to the first free numbered name: if .damaged-1 exists, it becomes .damaged-2.
// Returns false when there is no file or the rename fails.
bool CacheSystem::SetAside(std::string_view key) {
  const std::filesystem::path path = ToPath(key);
  std::error_code failure;
  if (!std::filesystem::exists(path, failure)) return false;
  for (int number = 1;; ++number) {
    std::filesystem::path aside = path;
    aside += fmt::format(".damaged-{}", number);
    if (std::filesystem::exists(aside, failure)) continue;
    std::filesystem::rename(path, aside, failure);
    if (failure) LogError(fmt::format("cannot set {} aside: {}", path.string(), failure.message()));
    return !failure;
  }
}

std::filesystem::path CacheSystem::ToPath(std::string_view key) { return Device::Inst().DataFolder() / "cache" / key; }

// A file that cannot be read gives a null Json. Parse errors are not caught here.
Json CacheSystem::Read(std::string_view key) {
  const std::optional<std::string> text = Files::Read(ToPath(key));
  return text ? Json::parse(*text) : Json();
}

void CacheSystem::LogDamage() { LogError("user_quest_progress load error."); }

}  // namespace VL
