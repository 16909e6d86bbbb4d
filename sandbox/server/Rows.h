#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "base/Json.h"

// Queries over a table, which is a JSON list of maps: FindRow(table, {{"party_id", 1}, {"slot_no", 2}}).
// Adding or removing a row moves the others, so look a row up again afterwards.
namespace VL::Sandbox {

/// The columns that a row must have, with their values.
using Match = std::initializer_list<std::pair<std::string_view, Json>>;

bool Matches(const Json& row, Match match);
/// The first match, or null.
const Json* FindRow(const Json& table, Match match);
Json* FindRow(Json& table, Match match);
/// Copies of all matches, as a list.
Json SelectRows(const Json& table, Match match);
void RemoveRows(Json& table, Match match);
/// One more than the greatest "id".
int NextId(const Json& table);
/// Page 1 is the first.
Json PageOf(const Json& table, int page, int pageSize);

}  // namespace VL::Sandbox
