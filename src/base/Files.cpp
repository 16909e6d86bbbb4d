/*
 * Reads and replaces whole files, and checks and finds paths. Failures come back as an empty
 * optional, false or an empty path, because the filesystem calls take an error code.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "base/Strings.h"

namespace VL::Files {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the loop drops that part and goes on; EINTR just
    // means another try.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken fails here instead of giving a short result.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

bool Write(const std::filesystem::path& path, std::string_view bytes, Access access) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // The thread's number keeps two threads that write the same path out of each other's temporary
  // file.
  const std::string temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  const int file =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, access == Access::OWNER_ONLY ? 0600 : 0666);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes);
  // close runs first, so the descriptor is released even after a failed write, and an error it
  // reports stops the rename.
  if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  Remove(temporary);
  return false;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool Remove(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  return !error;
}

bool IsSafeRelativePath(std::string_view path) {
  // As a signed char, a UTF-8 byte above 127 would be negative and count as a control character.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
  if (path.empty() || path.starts_with('/') || std::ranges::any_of(path, isForbidden)) return false;
  // "a/../b" is refused, while "a..b/c" passes.
  return std::ranges::count(Strings::Split(path, "/"), "..") == 0;
}

std::filesystem::path InstallFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

}  // namespace VL::Files
