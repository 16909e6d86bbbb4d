/*
 * Searches JSON tables row by row, from the front, with Matches as the common test for finding,
 * copying and removing.
 */
#include "sandbox/server/Rows.h"

#include <algorithm>

#include "base/DictionaryExtension.h"

namespace VL::Sandbox {

// A row that lacks a column does not match, and an empty match accepts each row.
bool Matches(const Json& row, Match match) {
  return std::ranges::all_of(match, [&](const auto& column) {
    const Json* value = FindValue(row, column.first);
    return value && *value == column.second;
  });
}

const Json* FindRow(const Json& table, Match match) {
  for (const Json& row : table) {
    if (Matches(row, match)) return &row;
  }
  return nullptr;
}

// The cast is sound because the table came in as non-const.
Json* FindRow(Json& table, Match match) { return const_cast<Json*>(FindRow(std::as_const(table), match)); }

Json SelectRows(const Json& table, Match match) {
  Json rows = Json::array();
  for (const Json& row : table) {
    if (Matches(row, match)) rows.push_back(row);
  }
  return rows;
}

void RemoveRows(Json& table, Match match) {
  std::erase_if(table.get_ref<Json::array_t&>(), [&](const Json& row) { return Matches(row, match); });
}

// An empty table gives 1.
int NextId(const Json& table) {
  int greatest = 0;
  for (const Json& row : table) greatest = std::max(greatest, SafeLoad<int>(row, "id"));
  return greatest + 1;
}

Json PageOf(const Json& table, int page, int pageSize) {
  Json rows = Json::array();
  // With 20 rows to a page, page 3 starts at index 40. Pages below 1 count as 1, and one past the
  // end gives an empty list.
  const size_t first = static_cast<size_t>(std::max(page, 1) - 1) * pageSize;
  for (size_t i = first; i < std::min(first + pageSize, table.size()); ++i) rows.push_back(table[i]);
  return rows;
}

}  // namespace VL::Sandbox
