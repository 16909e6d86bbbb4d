#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace VL {

enum class BannerType { EVENT, EXTRA, GACHA, INFO, PICKUP, QUEST_TOP, LOGIN_BONUS, TITlE_TOP };

/// The banners on the disk, enciphered, with the oldest making room for new ones.
namespace BannerCache {

using Time = std::time_t;

/// The cap on all the files together.
constexpr std::uintmax_t MAX_FILE_SIZE = 10 * 1024 * 1024;

struct Entry {
  std::string bytes;
  Time writtenAt = 0;
};

std::optional<Entry> Read(BannerType type, std::string_view url);
void Write(BannerType type, std::string_view url, std::string_view bytes);
void Clear();

}  // namespace BannerCache
}  // namespace VL
