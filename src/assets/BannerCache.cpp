/*
 * Keeps pictures on the disk, enciphered, in one folder for each banner type and under a name
 * derived from the URL. Read and Write find a file by the same derivation, so no index is kept;
 * the files' sizes and write times are the only bookkeeping. Write clears out the oldest files
 * before storing, to stay within MAX_FILE_SIZE.
 */
#include "assets/BannerCache.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "base/Constants.h"
#include "base/Encryptor.h"
#include "base/Files.h"
#include "base/Rijndael256.h"
#include "base/Strings.h"
#include "base/ZeroPadding.h"
#include "platform/Device.h"

namespace VL::BannerCache {
namespace {

namespace fs = std::filesystem;

// Indexed by the value of BannerType, so the order must match the enum's.
constexpr std::string_view FOLDER_NAMES[] = {"event",  "extra",     "gacha",       "info",
                                             "pickup", "quest_top", "login_bonus", "title_top"};

struct CachedFile {
  fs::path path;
  std::uintmax_t size;
  fs::file_time_type writtenAt;
};

fs::path Folder() { return Device::Inst().CacheFolder() / "imageCache"; }

/// Named after the whole URL: pictures in different folders may have the same file name.
fs::path FileOf(BannerType type, std::string_view url) {
  const Settings& settings = Constants::GetSettings();
  const std::string name = Encryptor::Encrypt(settings.bannerKey, settings.bannerIv, Encryptor::Hash(url));
  // A slash in the cipher text would otherwise split the name into folders.
  return Folder() / FOLDER_NAMES[static_cast<int>(type)] /
         (Strings::Replace(Strings::Replace(name, "/", "_"), "=", "_") + ".che");
}

/// The names' two cipher texts with their roles swapped.
Rijndael256 ContentCipher() { return {Constants::GetSettings().bannerIv, Constants::GetSettings().bannerKey}; }

/// Asked of the disk each time, because every screen has a loader of its own that writes here.
std::vector<CachedFile> FilesOldestFirst() {
  std::vector<CachedFile> files;
  // With an error code the iterator of a folder that does not exist yet is simply at its end,
  // instead of throwing.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(Folder(), missing)) {
    if (entry.is_regular_file()) files.push_back({entry.path(), entry.file_size(), entry.last_write_time()});
  }
  std::ranges::stable_sort(files, {}, &CachedFile::writtenAt);
  return files;
}

// Deletes from the oldest until the new file fits; reaching the cap exactly is allowed. With files
// of 4, 3 and 3 MiB and 2 MiB to come, 12 exceeds 10, so the first goes and 6 + 2 fits.
void MakeRoom(std::uintmax_t size) {
  const std::vector<CachedFile> files = FilesOldestFirst();
  std::uintmax_t total = 0;
  for (const CachedFile& file : files) total += file.size;
  for (auto oldest = files.begin(); oldest != files.end() && total + size > MAX_FILE_SIZE; ++oldest) {
    total -= oldest->size;
    Files::Remove(oldest->path);
    Device::Inst().WriteLog(
        fmt::format("Cache file Delete : {} : {} : {}", oldest->path.string(), total, files.end() - oldest - 1));
  }
}

}  // namespace

std::optional<Entry> Read(BannerType type, std::string_view url) {
  const fs::path file = FileOf(type, url);
  const auto stored = Files::Read(file);
  // Cipher text comes in whole blocks, so another length means a damaged file and counts as not
  // cached.
  if (!stored || stored->size() % Rijndael256::BLOCK_SIZE != 0) return std::nullopt;
  // The loader sends this time to the server as a date, hence the change from the file clock to
  // the system clock.
  const auto writtenAt = std::chrono::file_clock::to_sys(fs::last_write_time(file));
  return Entry{ZeroPadding::Strip(ContentCipher().Decrypt(*stored)), std::chrono::system_clock::to_time_t(writtenAt)};
}

void Write(BannerType type, std::string_view url, std::string_view bytes) {
  Device::Inst().WriteLog("Write new file");
  const fs::path file = FileOf(type, url);
  const std::string stored = ContentCipher().Encrypt(ZeroPadding::Add(bytes, Rijndael256::BLOCK_SIZE));
  // The copy that is being replaced must not push another picture out.
  Files::Remove(file);
  MakeRoom(stored.size());
  Files::Write(file, stored);
}

void Clear() {
  // The folders themselves stay.
  for (const CachedFile& file : FilesOldestFirst()) Files::Remove(file.path);
}

}  // namespace VL::BannerCache
