#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/Files.h"
#include "platform/Device.h"

namespace VL::Fuzz {

/// A device on a folder of its own, on which a fuzz target plants the file that the game would find at start.
class LocalFile {
 public:
  LocalFile() : _folder(MakeFolder()), _device(_folder) {}
  ~LocalFile() { std::filesystem::remove_all(_folder); }

  const std::filesystem::path& Folder() const { return _folder; }

  /// Replaces everything the last input left behind with one file.
  void Plant(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(file.parent_path());
    Files::Write(file, std::string(data, data + size));
  }

 private:
  static std::filesystem::path MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "solvantide-fuzz-XXXXXX";
    if (!mkdtemp(path.data())) abort();
    return path;
  }

  std::filesystem::path _folder;
  Device _device;
};

}  // namespace VL::Fuzz
