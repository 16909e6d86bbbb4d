#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes. Bytes are held in a std::string. Nothing here throws.
namespace VL::Files {

enum class Access { DEFAULT, OWNER_ONLY };

std::optional<std::string> Read(const std::filesystem::path& path);
// Makes the folders, writes under a temporary name and renames, so that a kill leaves the old file or the new one.
bool Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::DEFAULT);
bool Exists(const std::filesystem::path& path);
// A file, or a folder with all that it holds. True when it is gone afterwards.
bool Remove(const std::filesystem::path& path);

// Whether a path from outside stays inside the folder that it is appended to: not absolute, and no "..".
bool IsSafeRelativePath(std::string_view path);

// build/<preset>/, the folder that holds bin/, resources/ and content/.
std::filesystem::path InstallFolder();

}  // namespace VL::Files
