/*
 * Stores each master table as one file in the device's data folder, under a name made by
 * encrypting the table's own; the bytes are passed on as given.
 */
#include "master/MasterCache.h"

#include "base/Encryptor.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "platform/Device.h"

namespace VL::MasterCache {
namespace {

// The record of the tutorial pages already read outlives a cache clear.
constexpr char FIRST_HELP_RECORD[] = "0eze2m5vjt";

std::filesystem::path Folder() { return Device::Inst().DataFolder() / "0z5zeHuHXfH"; }

std::string EncryptDBName(DBNames table) {
  // A slash would be read as a folder boundary in the path.
  return Strings::Replace(Encryptor::Encrypt(std::string(NameOf(table))), "/", "-");
}

}  // namespace

std::filesystem::path PathOf(DBNames table) { return Folder() / EncryptDBName(table); }

std::optional<std::string> LoadDB(DBNames table) { return Files::Read(PathOf(table)); }

bool SaveDB(DBNames table, std::string_view bytes) { return Files::Write(PathOf(table), bytes); }

void Remove(DBNames table) { Files::Remove(PathOf(table)); }

bool Clear() {
  // With an error code, a folder that cannot be opened does not throw: the loop is skipped and the
  // answer is false.
  std::error_code missing;
  for (const auto& file : std::filesystem::directory_iterator(Folder(), missing)) {
    if (!Strings::Contains(file.path().native(), FIRST_HELP_RECORD)) Files::Remove(file.path());
  }
  return !missing;
}

}  // namespace VL::MasterCache
