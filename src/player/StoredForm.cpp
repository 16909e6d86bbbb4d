#include "player/StoredForm.h"

#include <stdexcept>
#include <vector>

namespace VL::StoredForm {
namespace {

// What a conversion to a 32-bit integer, which drops the fraction, can still hold.
constexpr double ABOVE_LOWEST = -2147483649.0;
constexpr double BELOW_HIGHEST = 2147483648.0;

}  // namespace

void RefuseUnholdableNumbers(const Json& json) {
  // Walked without recursion: a damaged file may nest its arrays as deep as it likes.
  std::vector<const Json*> pending = {&json};
  while (!pending.empty()) {
    const Json& value = *pending.back();
    pending.pop_back();
    if (value.is_number_float()) {
      const double number = value.get<double>();
      // A NaN fails both comparisons too.
      if (!(number > ABOVE_LOWEST && number < BELOW_HIGHEST)) {
        throw std::out_of_range("a stored record holds a number that no field can hold");
      }
    } else if (value.is_structured()) {
      for (const Json& item : value) pending.push_back(&item);
    }
  }
}

}  // namespace VL::StoredForm
