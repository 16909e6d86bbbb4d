#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace VL {

/// The list of published packages: one line of "ver,file,size,hash,updated_at" for each.
class AssetInfo {
 public:
  struct AssetParam {
    static constexpr std::int64_t REMOVED = -1;

    /// The asset version in which the package last changed.
    std::int64_t ver = 0;
    std::string file;
    /// In bytes, or REMOVED.
    std::int64_t size = 0;
    std::string hash;
    std::int64_t updated_at = 0;

    bool IsRemoved() const { return size == REMOVED; }
  };

  /// Nothing when a line does not read, or names a file outside the asset server's folder.
  static std::optional<AssetInfo> Parse(std::string_view text);
  /// An empty list when the file is missing or does not read.
  static AssetInfo ParseFile(const std::filesystem::path& filePath);

  /// An entry that is replaced keeps its place.
  void Set(std::int64_t ver, std::string_view file, std::int64_t size, std::string hash, std::int64_t updated_at);
  const AssetParam* Get(std::string_view file) const;
  const OrderedMap<std::string, AssetParam>& GetInfo() const { return _htInfo; }
  /// The entries that changed after that version.
  std::vector<AssetParam> GetNewVersion(std::int64_t ver) const;

  /// The list as it is published, newest first.
  std::string ToText() const;

 private:
  OrderedMap<std::string, AssetParam> _htInfo;
};

}  // namespace VL
