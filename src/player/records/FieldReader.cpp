/*
 * Checks that a reply's map holds a key, and turns complaints into a `ReadError` that names the
 * key.
 */
#include "player/records/FieldReader.h"

#include <fmt/format.h>

namespace VL {

void FieldReader::Require(std::string_view key) const {
  // A context that is no map passes, since its fields are left alone anyway.
  if (_context.is_object() && IsEmpty(_context, key)) Reject(key, "is missing");
}

void FieldReader::Reject(std::string_view key, std::string_view complaint) {
  throw ReadError(fmt::format("the reply's \"{}\" {}", key, complaint));
}

}  // namespace VL
