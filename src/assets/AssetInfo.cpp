/*
 * Reads and writes the package list as text, with one entry for each normalized file name. Parse
 * fills a list line by line through Set and gives up on the whole text at the first bad line.
 * ToText writes the entries back in the same field order.
 */
#include "assets/AssetInfo.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Strings.h"

namespace VL {
namespace {

/// No package is this large; the limit keeps the sum of the sizes from overflowing.
constexpr std::int64_t MAX_PACKAGE_SIZE = std::int64_t{1} << 40;

std::string Normalized(std::string_view file) { return Strings::Replace(file, "\\", "/"); }

}  // namespace

std::optional<AssetInfo> AssetInfo::Parse(std::string_view text) {
  AssetInfo info;
  for (const std::string& line : Strings::Split(text, "\n")) {
    if (Strings::Trim(line).empty()) continue;
    const auto fields = Strings::Split(line, ",");
    // The path is checked with its slashes already turned, in the form that Set stores. Fields
    // after the fifth are ignored.
    if (fields.size() < 5 || !Files::IsSafeRelativePath(Normalized(fields[1]))) return std::nullopt;
    const auto ver = Strings::TryParseLong(fields[0]);
    const auto size = Strings::TryParseLong(fields[2]);
    const auto updatedAt = Strings::TryParseLong(fields[4]);
    // A size of -1 passes, since it marks a removed package; -2 does not.
    if (!ver || !size || !updatedAt || *size < AssetParam::REMOVED || *size > MAX_PACKAGE_SIZE) return std::nullopt;
    info.Set(*ver, fields[1], *size, fields[3], *updatedAt);
  }
  return info;
}

AssetInfo AssetInfo::ParseFile(const std::filesystem::path& filePath) {
  return Parse(Files::Read(filePath).value_or("")).value_or(AssetInfo());
}

void AssetInfo::Set(std::int64_t ver, std::string_view file, std::int64_t size, std::string hash,
                    std::int64_t updated_at) {
  const std::string name = Normalized(file);
  // A later line for the same package replaces the earlier one; "a\b.zip" and "a/b.zip" share one
  // key.
  _htInfo[name] = {ver, name, size, std::move(hash), updated_at};
}

const AssetInfo::AssetParam* AssetInfo::Get(std::string_view file) const { return _htInfo.Find(Normalized(file)); }

std::vector<AssetInfo::AssetParam> AssetInfo::GetNewVersion(std::int64_t ver) const {
  std::vector<AssetParam> entries;
  for (const auto& [name, entry] : _htInfo) {
    // The given version itself is left out: 7 gives the entries from 8 on.
    if (entry.ver > ver) entries.push_back(entry);
  }
  return entries;
}

std::string AssetInfo::ToText() const {
  std::vector<AssetParam> entries = GetNewVersion(INT64_MIN);
  // Stable, so packages of equal version keep their order in the list.
  std::ranges::stable_sort(entries, std::greater(), &AssetParam::ver);
  std::string text;
  for (const AssetParam& entry : entries) {
    text += fmt::format("{},{},{},{},{}\n", entry.ver, entry.file, entry.size, entry.hash, entry.updated_at);
  }
  return text;
}

}  // namespace VL
