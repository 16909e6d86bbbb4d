#pragma once

#include <string_view>

namespace VL {

class RandomSource;

/// A count as the master data writes it: "3" is 3, and "2:5" is drawn from 2, 3 and 4. More parts give 0, and a part
/// that is no whole number counts as 0.
int DrawCount(std::string_view text, RandomSource& random);

}  // namespace VL
