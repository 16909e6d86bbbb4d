/*
 * Sets up the folders and preference files under one root, and answers questions about the system
 * from uname and the file system. Links pass a scheme check here before a subclass's Launch sees
 * them.
 */
#include "platform/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <string_view>

namespace VL {
namespace {

constexpr std::string_view APP_VERSION = "1.0.0";
constexpr std::string_view LINK_SCHEMES[] = {"https://", "http://", "mailto:", "market://"};

utsname SystemName() {
  // Zeroed first, so the fields are empty strings if uname fails.
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

Device::Device(const std::filesystem::path& root)
    : _dataFolder(root / "files"),
      _cacheFolder(root / "cache"),
      _preferences(root / "preferences.json"),
      _identity(root / "identity.json") {
  std::filesystem::create_directories(_dataFolder);
  std::filesystem::create_directories(_cacheFolder);
}

std::string Device::AppVersion() const { return std::string(APP_VERSION); }

std::string Device::Model() const { return SystemName().machine; }

std::string Device::OsRelease() const { return SystemName().release; }

std::string Device::OsText() const {
  const utsname name = SystemName();
  return std::string(name.sysname) + " " + name.release;
}

void Device::OpenURL(const std::string& url) {
  // The match is by prefix and case-sensitive. A refused link is neither recorded nor launched.
  if (std::ranges::none_of(LINK_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) return;
  _openedURLs.push_back(url);
  Launch(url);
}

std::int64_t Device::FreeSpace() const {
  if (_pretendedFreeSpace) return *_pretendedFreeSpace;
  // Counts what an unprivileged process may use, which can be less than all free blocks.
  return static_cast<std::int64_t>(std::filesystem::space(_cacheFolder).available);
}

}  // namespace VL
