#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "sandbox/server/Rows.h"

namespace VL {
class MasterData;
}

namespace VL::Sandbox {

/// The sample game's tables as JSON, each read when it is first asked for.
class Master {
 public:
  explicit Master(std::filesystem::path content) : _content(std::move(content)) {}

  /// Throws std::runtime_error for a table that was not published.
  const Json& Rows(const std::string& table) const;
  /// The row with an "id", or the first match; null when there is none.
  const Json* Find(const std::string& table, int id) const { return Find(table, {{"id", id}}); }
  const Json* Find(const std::string& table, Match match) const { return FindRow(Rows(table), match); }
  /// As `Find`, but a missing row refuses the request.
  const Json& Get(const std::string& table, int id) const { return Get(table, {{"id", id}}); }
  const Json& Get(const std::string& table, Match match) const;
  Json Where(const std::string& table, Match match) const { return SelectRows(Rows(table), match); }
  Json Where(const std::string& table, std::string_view column, const Json& value) const {
    return Where(table, {{column, value}});
  }
  /// The same tables as the client's records, for the formulas that both sides use.
  const MasterData& Typed() const;

 private:
  std::filesystem::path _content;
  mutable std::shared_ptr<MasterData> _typed;
  mutable std::map<std::string, Json> _tables;
};

}  // namespace VL::Sandbox
