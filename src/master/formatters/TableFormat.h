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

  // Throws `MasterDataError` when that many records would take more memory than any real table does. An empty
  // record takes one byte in the file and hundreds in memory, so the size of a file alone bounds too little.
  void CheckRowCount(std::size_t count) const;

  // Is told the bytes that a table's records are about to take, just before they are allocated. Empty in the game; a
  // test makes it throw `std::bad_alloc`, as a device that runs out of memory would.
  static inline void (*beforeAllocation)(std::size_t bytes) = nullptr;

  MasterTableBase* (*newTable)(std::size_t capacity);
  std::size_t recordSize;
  std::vector<Column> (*columns)();
  // The column that the rows must be stored in ascending order of; empty for none.
  std::string_view key = {};
  bool isSeated = false;
};

}  // namespace VL
