#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace VL {

/// The result of a lookup that a rule cannot do without. Throws, naming the table and the id, if it found nothing.
template <class Row>
const Row& RequiredRow(const Row* row, std::string_view table, int id) {
  if (!row) throw std::runtime_error(fmt::format("{} has no row {}.", table, id));
  return *row;
}

}  // namespace VL
