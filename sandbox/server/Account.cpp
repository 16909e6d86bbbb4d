/*
 * Holds a player's data as JSON values by key, with row access on top. Const readers give a shared
 * empty value for a missing key and leave the map alone, while the others create the key, so even
 * a failed Find leaves an empty list behind.
 */
#include "sandbox/server/Account.h"

#include "base/DictionaryExtension.h"
#include "sandbox/server/Refusal.h"

namespace VL::Sandbox {

Account::Account(const Json& object) {
  for (const auto& [key, value] : object.items()) _values[key] = value;
}

Json Account::ToJson() const { return _values; }

int Account::Id() const { return SafeLoad<int>(Status(), "id"); }

const Json& Account::operator[](const std::string& key) const {
  static const Json NONE;
  const auto found = _values.find(key);
  return found == _values.end() ? NONE : found->second;
}

Json Account::Take(const std::string& key) {
  auto entry = _values.extract(key);
  return entry ? std::move(entry.mapped()) : Json();
}

Json& Account::Table(const std::string& key) {
  Json& table = _values[key];
  if (table.is_null()) table = Json::array();
  return table;
}

const Json& Account::Table(const std::string& key) const {
  static const Json EMPTY = Json::array();
  const Json& table = (*this)[key];
  return table.is_null() ? EMPTY : table;
}

Json& Account::Get(const std::string& table, Match match) {
  Json* row = Find(table, match);
  if (!row) Refuse("所持していないデータが指定されました。\n(" + table + ")");
  return *row;
}

// Overwrites any "user_id" in the row. The reference holds only until the table grows again, as a
// JSON array may move its rows.
Json& Account::Add(const std::string& table, Json row) {
  row["user_id"] = Id();
  return Table(table).emplace_back(std::move(row));
}

// A new row has just the matched columns and "user_id"; callers must fill in the rest.
Json& Account::FindOrAdd(const std::string& table, Match match) {
  if (Json* row = Find(table, match)) return *row;
  Json row;
  for (const auto& [column, value] : match) row[std::string(column)] = value;
  return Add(table, std::move(row));
}

}  // namespace VL::Sandbox
