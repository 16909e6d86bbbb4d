#pragma once

#include <initializer_list>
#include <span>

#include "master/records/MasterRecord.h"

namespace VL {

class MessagePackReader;

class MasterTableBase {
 public:
  MasterTableBase() = default;
  MasterTableBase(const MasterTableBase&) = delete;
  MasterTableBase& operator=(const MasterTableBase&) = delete;
  virtual ~MasterTableBase() = default;

  // Reads the next row, which must be within the table's capacity.
  virtual void ReadRow(MessagePackReader& reader) = 0;
};

// The decoded rows of one table, in their stored order.
template <class Record>
class MasterTable : public MasterTableBase {
 public:
  struct Equals {
    int Record::* column;
    int value;
  };
  using Conditions = std::initializer_list<Equals>;

  // A bare array: a vector for each of the many record types more than doubles the size of the codec.
  explicit MasterTable(std::size_t capacity) : _rows(new Record[capacity]) {}
  ~MasterTable() override { delete[] _rows; }

  std::span<const Record> AllRows() const { return {_rows, _rows + _count}; }

  // Relies on the rows being in ascending order of the key. Of several rows with one key it gives the one that the
  // halving meets first, which need not be the first.
  const Record* FindByKey(int Record::* column, int key) const {
    for (std::ptrdiff_t low = 0, high = _count - 1; low <= high;) {
      const std::ptrdiff_t middle = low + (high - low) / 2;
      const Record& row = _rows[middle];
      if (row.*column == key) return &row;
      if (row.*column < key) {
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return nullptr;
  }

  Rows<Record> Where(Conditions conditions) const {
    Rows<Record> found;
    for (const Record& row : AllRows()) {
      if (Meets(row, conditions)) found.push_back(&row);
    }
    return found;
  }

  const Record* First(Conditions conditions) const {
    for (const Record& row : AllRows()) {
      if (Meets(row, conditions)) return &row;
    }
    return nullptr;
  }

 protected:
  Record& AddRow() { return _rows[_count++]; }

 private:
  static bool Meets(const Record& row, Conditions conditions) {
    for (const Equals& condition : conditions) {
      if (row.*condition.column != condition.value) return false;
    }
    return true;
  }

  Record* _rows;
  std::ptrdiff_t _count = 0;
};

}  // namespace VL
