#pragma once

#include <map>
#include <string>

#include "sandbox/server/Rows.h"

namespace VL::Sandbox {

/// All that the sandbox knows of one player, under the keys that the replies use ("user_status", "user_character",
/// ...). A route may keep state of its own under any other key.
class Account {
 public:
  Account() = default;
  explicit Account(const Json& object);
  Json ToJson() const;

  int Id() const;
  Json& Status() { return (*this)["user_status"]; }
  const Json& Status() const { return (*this)["user_status"]; }
  /// Null until it is set. A reference stays good when other keys are added.
  Json& operator[](const std::string& key) { return _values[key]; }
  const Json& operator[](const std::string& key) const;
  /// Removes a key and gives what it held.
  Json Take(const std::string& key);
  /// A list, which starts empty.
  Json& Table(const std::string& key);
  const Json& Table(const std::string& key) const;

  Json* Find(const std::string& table, Match match) { return FindRow(Table(table), match); }
  /// As `Find`, but a row that the player does not have refuses the request.
  Json& Get(const std::string& table, Match match);
  /// Appends a row, with the player's "user_id".
  Json& Add(const std::string& table, Json row);
  /// The first match, or a new row with the matched columns.
  Json& FindOrAdd(const std::string& table, Match match);

  bool operator==(const Account&) const = default;

 private:
  std::map<std::string, Json> _values;
};

}  // namespace VL::Sandbox
