#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VL {

/// A place that pictures, rigs, sounds and templates come from.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  /// The bytes of the file at `path` (relative, with slashes and its extension), if this source has it.
  virtual std::optional<std::string> Read(std::string_view path) = 0;
};

/// The files under one folder. A path that leads out of the folder finds nothing.
class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path root) : _root(std::move(root)) {}
  std::optional<std::string> Read(std::string_view path) override;

 private:
  std::filesystem::path _root;
};

}  // namespace VL
