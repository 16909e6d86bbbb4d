/*
 * Fills a version 4 GUID pattern with random hex digits.
 */
#include "platform/Guid.h"

#include <random>
#include <string_view>

namespace VL {

std::string NewGuid() {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  constexpr std::string_view VARIANTS = "89ab";
  std::random_device entropy;
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') place = DIGITS[entropy() % DIGITS.size()];
    // The variant digit must be 8, 9, a or b; a digit just drawn for an 'x' is never 'v'.
    if (place == 'v') place = VARIANTS[entropy() % VARIANTS.size()];
  }
  return guid;
}

}  // namespace VL
