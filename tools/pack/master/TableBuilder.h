#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "master/formatters/TableFormat.h"

namespace VL::Pack {

/// Gathers the rows of one master table from JSON, checks them, and writes the table's file.
class TableBuilder {
 public:
  explicit TableBuilder(DBNames table);

  /// Takes the rows of one source file (see docs/master-data.md). A fault throws, naming `origin` and the row.
  void Add(const Json& source, const std::string& origin);

  /// The ".db" file.
  std::string Bytes() const;
  /// The same rows as objects with every column filled in.
  Json ToJson() const;

 private:
  struct Row {
    std::vector<Json> values;
    std::optional<int> seat;
    std::string origin;
  };

  void AddRow(const Json& cells, const std::string& origin);
  void Insert(Row row);
  std::size_t IndexOf(std::string_view column) const;

  DBNames _table;
  const TableFormat& _format;
  std::vector<TableFormat::Column> _columns;
  /// By key in a keyed table, otherwise by arrival.
  std::map<int, Row> _rows;
};

}  // namespace VL::Pack
