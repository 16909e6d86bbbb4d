#pragma once

#include <stdexcept>

namespace VL {

// A table that is damaged, is not loaded, or lacks a row that the game cannot do without.
class MasterDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace VL
