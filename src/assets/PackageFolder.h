#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/AssetSource.h"

struct zip;

namespace VL {

/// The downloaded packages, as a source of assets. A package is a zip file under an enciphered name; it stays open
/// from its first use to the next CloseAll().
class PackageFolder : public AssetSource {
 public:
  /// Makes the folder when it is missing.
  explicit PackageFolder(std::filesystem::path folder);

  /// A package that turns out to be damaged is deleted, so that the next update fetches it again.
  std::optional<std::string> Read(std::string_view path) override;

  std::filesystem::path FileOf(std::string_view package) const;
  /// Whether the package is there and opens.
  bool Has(const std::string& package) { return Open(package) != nullptr; }
  void Close(const std::string& package) { _open.erase(package); }
  void CloseAll() { _open.clear(); }
  void Delete(const std::string& package);
  void DeleteAll();

 private:
  zip* Open(const std::string& package);

  std::filesystem::path _folder;
  std::map<std::string, std::shared_ptr<zip>> _open;
};

}  // namespace VL
