#include "sandbox/server/Master.h"

#include "sandbox/server/JsonFile.h"
#include "sandbox/server/Refusal.h"

namespace VL::Sandbox {

const Json& Master::Rows(const std::string& table) const {
  if (const auto known = _tables.find(table); known != _tables.end()) return known->second;
  return _tables.emplace(table, ReadJsonFile(_folder / (table + ".json"))).first->second;
}

const Json& Master::Get(const std::string& table, Match match) const {
  const Json* row = Find(table, match);
  if (!row) Refuse("指定されたデータが見つかりません。\n(" + table + ")");
  return *row;
}

}  // namespace VL::Sandbox
