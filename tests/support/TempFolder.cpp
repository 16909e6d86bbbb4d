/*
 * Makes a uniquely named folder under the system's temporary one and removes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/Files.h"

namespace VL {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "solvantide-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  _path = pattern;
}

TempFolder::~TempFolder() { Files::Remove(_path); }

}  // namespace VL
