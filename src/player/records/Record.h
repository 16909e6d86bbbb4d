#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Json.h"

namespace VL::API {

/// Records are shared: a merge puts new records in the store, and one that a screen still holds keeps its old values.
template <class T>
using Records = std::vector<std::shared_ptr<T>>;

/// The values that identify the rows of a table. Most tables need only the first.
using RowKey = std::array<int, 2>;

/// A record that is a row of a list table, as the status is not.
template <class T>
concept ListRecord = requires(const T& row) { row.Key(); };

/// One record per element of a reply's list, in order. Anything but a list gives none.
template <class T>
Records<T> ReadRecords(const Json& list) {
  Records<T> records;
  if (!list.is_array()) return records;
  records.reserve(list.size());
  for (const Json& element : list) records.push_back(std::make_shared<T>(element));
  return records;
}

}  // namespace VL::API
