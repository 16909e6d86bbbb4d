#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "master/DBNames.h"

namespace VL {

class MasterTableBase;

// What the catalogue knows of a table at run time.
struct TableFormat {
  struct Column {
    enum class Type { INT, FLOAT, TEXT };
    std::string_view name;
    Type type;
  };

  static const TableFormat& Of(DBNames table);

  // Reads an array of records into a `MasterTable` of the table's record type. Nil rows are dropped.
  std::unique_ptr<const MasterTableBase> Decode(std::string_view bytes) const;

  MasterTableBase* (*newTable)(std::size_t capacity);
  std::vector<Column> (*columns)();
  // The column that the rows must be stored in ascending order of; empty for none.
  std::string_view key = {};
  bool isSeated = false;
};

}  // namespace VL
