#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>

namespace VL::Drive {

/// What a forked process shares with its parent and may spoil: the files under a folder, and the places at which open
/// files are being read. Both are put back when the checkpoint goes.
class Checkpoint {
 public:
  explicit Checkpoint(std::filesystem::path folder);
  ~Checkpoint();
  Checkpoint(const Checkpoint&) = delete;
  Checkpoint& operator=(const Checkpoint&) = delete;

 private:
  std::filesystem::path _folder;
  std::filesystem::path _copy;
  std::map<int, off_t> _offsets;
};

}  // namespace VL::Drive
