#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

#include "player/records/Record.h"

namespace VL::API {

/// The first record with a key, or null.
template <class T>
std::shared_ptr<T> FirstWithKey(const Records<T>& table, RowKey key) {
  const auto found = std::ranges::find(table, key, [](const auto& row) { return row->Key(); });
  return found == table.end() ? nullptr : *found;
}

/// The records of which `field` (a member, or a function of the record) gives `value`, in stored order.
template <class T, class Field, class Value>
Records<T> Where(const Records<T>& table, Field field, const Value& value) {
  Records<T> matches;
  std::ranges::copy_if(table, std::back_inserter(matches),
                       [&](const auto& row) { return std::invoke(field, *row) == value; });
  return matches;
}

}  // namespace VL::API
