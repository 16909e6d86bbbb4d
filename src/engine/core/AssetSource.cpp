/*
 * Reads a whole file below a root folder, or gives nothing when the path is refused or reading
 * fails.
 */
#include "engine/core/AssetSource.h"

#include <fstream>

namespace VL {

std::optional<std::string> FolderSource::Read(std::string_view path) {
  const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
  // Normalising has folded the inner dots by now: a/../../b has become ../b and is refused, while
  // a/../b passes as b.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

  std::error_code error;
  const auto size = std::filesystem::file_size(_root / relative, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(_root / relative, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace VL
