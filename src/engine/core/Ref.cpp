/*
 * Turns the following of an unset or ended `Ref` into a `std::logic_error`.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace VL {

void ThrowDeadReference(bool wasSet) {
  throw std::logic_error(wasSet ? "a destroyed object was used" : "an empty reference was used");
}

}  // namespace VL
