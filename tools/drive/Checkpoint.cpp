#include "tools/drive/Checkpoint.h"

#include <unistd.h>

#include "base/Files.h"

namespace VL::Drive {
namespace {

namespace fs = std::filesystem;

constexpr int MOST_OPEN_FILES = 256;

}  // namespace

Checkpoint::Checkpoint(fs::path folder) : _folder(std::move(folder)), _copy(_folder.string() + ".checkpoint") {
  // Links will do, since the game and the sandbox replace a file and never write into it.
  fs::copy(_folder, _copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
  for (int file = STDERR_FILENO + 1; file < MOST_OPEN_FILES; ++file) {
    if (const off_t offset = lseek(file, 0, SEEK_CUR); offset >= 0) _offsets[file] = offset;
  }
}

Checkpoint::~Checkpoint() {
  for (const auto& [file, offset] : _offsets) lseek(file, offset, SEEK_SET);
  Files::Remove(_folder);
  fs::rename(_copy, _folder);
}

}  // namespace VL::Drive
