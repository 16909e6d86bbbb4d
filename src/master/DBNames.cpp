/*
 * Expands the catalogue into an array of names whose positions equal the enum values, so a cast
 * finds the name and a binary search gives the value back.
 */
#include "master/DBNames.h"

#include <algorithm>
#include <array>

namespace VL {
namespace {

#define VL_TABLE_TEXT(name, ...) #name,
constexpr std::array<std::string_view, MASTER_TABLE_COUNT> NAMES{
    VL_MASTER_TABLES(VL_TABLE_TEXT, VL_TABLE_TEXT, VL_TABLE_TEXT)};
// The binary search in `FindDBName` relies on this order; a table entered out of place stops the
// build here.
static_assert(std::ranges::is_sorted(NAMES));

}  // namespace

std::vector<DBNames> AllDBNames() {
  std::vector<DBNames> tables;
  for (std::size_t index = 0; index < MASTER_TABLE_COUNT; ++index) tables.push_back(static_cast<DBNames>(index));
  return tables;
}

std::string_view NameOf(DBNames table) { return NAMES.at(static_cast<std::size_t>(table)); }

std::string FileNameOf(DBNames table) { return std::string(NameOf(table)) + ".db"; }

std::optional<DBNames> FindDBName(std::string_view name) {
  const auto found = std::ranges::lower_bound(NAMES, name);
  if (found == NAMES.end() || *found != name) return std::nullopt;
  return static_cast<DBNames>(found - NAMES.begin());
}

}  // namespace VL
