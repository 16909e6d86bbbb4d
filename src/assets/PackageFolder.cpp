/*
 * Reads assets out of zip packages stored under enciphered names. Read finds the package from the
 * path, Open keeps its archive in _open for later reads, and Extract unpacks the entry. A package
 * with an entry that fails to unpack is deleted, so that an update can fetch it again.
 */
#include "assets/PackageFolder.h"

#include <zip.h>

#include "assets/AssetPaths.h"
#include "base/Encryptor.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace VL {
namespace {

// Larger entries are refused, which bounds the memory one read can take.
constexpr std::size_t MAX_ASSET_SIZE = 64 << 20;

/// Reads to the very end, because that is where the checksum is compared.
std::optional<std::string> Extract(zip* archive, zip_int64_t index) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
  std::string bytes;
  char buffer[1 << 15];
  while (entry && bytes.size() <= MAX_ASSET_SIZE) {
    const zip_int64_t count = zip_fread(entry.get(), buffer, sizeof buffer);
    if (count < 0) break;
    if (count == 0) return bytes;
    bytes.append(buffer, count);
  }
  return std::nullopt;
}

}  // namespace

PackageFolder::PackageFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
  std::filesystem::create_directories(_folder);
}

std::optional<std::string> PackageFolder::Read(std::string_view path) {
  // The package is found without the extension, the entry inside it with.
  const std::string_view assetPath = path.substr(0, path.rfind('.'));
  if (AssetPaths::IsBuiltIn(assetPath)) return std::nullopt;
  const std::string package = AssetPaths::GetAssetPath(assetPath);
  zip* archive = Open(package);
  const zip_int64_t index = archive ? zip_name_locate(archive, AssetPaths::GetEntryName(path).c_str(), 0) : -1;
  if (index < 0) return std::nullopt;
  auto bytes = Extract(archive, index);
  // An entry that is merely absent leaves the package alone.
  if (!bytes) Delete(package);
  return bytes;
}

std::filesystem::path PackageFolder::FileOf(std::string_view package) const {
  // A slash would be taken for a folder.
  return _folder / Strings::Replace(Encryptor::Encrypt(package), "/", "-");
}

void PackageFolder::Delete(const std::string& package) {
  Close(package);
  if (!package.empty()) Files::Remove(FileOf(package));
}

void PackageFolder::DeleteAll() {
  // The archives are let go before their files disappear.
  CloseAll();
  Files::Remove(_folder);
  std::filesystem::create_directories(_folder);
}

zip* PackageFolder::Open(const std::string& package) {
  if (package.empty()) return nullptr;
  if (const auto known = _open.find(package); known != _open.end()) return known->second.get();
  // A failed open is not remembered, so a package that arrives later is found.
  zip* archive = zip_open(FileOf(package).c_str(), ZIP_RDONLY, nullptr);
  // Discarding closes the archive without writing to it. The map owns it, so the returned pointer
  // holds until the package is closed.
  if (archive) _open.emplace(package, std::shared_ptr<zip>(archive, &zip_discard));
  return archive;
}

}  // namespace VL
