/*
 * Reads, lists and writes files for the packing jobs. Each target is recorded before it is
 * written, so a job's list also holds the files it left unchanged.
 */
#include "tools/pack/Job.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace VL::Pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(stream ? fs::file_size(file) : 0, '\0');
  // A stream that did not open fails even a read of zero bytes, so a missing file throws while an
  // empty one gives an empty string.
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
  }
  std::ranges::sort(files, {}, [](const fs::path& file) -> const std::string& { return file.native(); });
  return files;
}

void Outputs::Write(const fs::path& file, std::string_view bytes) {
  Claim(file);
  if (fs::exists(file) && ReadFile(file) == bytes) return;
  const fs::path draft = file.string() + ".tmp";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Closing flushes the last bytes, so a full disk shows here, before the rename replaces the old
  // file.
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

const fs::path& Outputs::Claim(const fs::path& file) {
  fs::create_directories(file.parent_path());
  return _files.emplace_back(file);
}

}  // namespace VL::Pack
