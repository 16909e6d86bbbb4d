/*
 * Loads the sample game's tables on first use and keeps them, as JSON rows and as typed records.
 */
#include "sandbox/server/Master.h"

#include "master/MasterData.h"
#include "sandbox/server/JsonFile.h"
#include "sandbox/server/Refusal.h"

namespace VL::Sandbox {

const Json& Master::Rows(const std::string& table) const {
  if (const auto known = _tables.find(table); known != _tables.end()) return known->second;
  // A std::map does not move its elements, so rows already handed out stay valid when another
  // table is loaded.
  return _tables.emplace(table, ReadJsonFile(_content / "sandbox" / "master" / (table + ".json"))).first->second;
}

const Json& Master::Get(const std::string& table, Match match) const {
  const Json* row = Find(table, match);
  if (!row) Refuse("指定されたデータが見つかりません。\n(" + table + ")");
  return *row;
}

const MasterData& Master::Typed() const {
  if (!_typed) {
    _typed = std::make_shared<MasterData>();
    _typed->OpenFolder(_content / "master");
  }
  return *_typed;
}

}  // namespace VL::Sandbox
