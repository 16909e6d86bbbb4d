/*
 * Holds the reader's date handling and its error path, where a missing required key ends in a
 * ReadError.
 */
#include "net/replies/ReplyReader.h"

#include <fmt/format.h>

namespace VL {

void ReplyReader::operator()(std::string_view key, DateTime& field) const {
  // Without this check, a record built from no map would lose its default date.
  if (_context.is_object()) field = GetDateTime(_context, key);
}

void ReplyReader::Require(std::string_view key) const {
  // Anything but a map passes, since such a record keeps its defaults.
  if (_context.is_object() && IsEmpty(_context, key)) Reject(key, "is missing");
}

void ReplyReader::Reject(std::string_view key, std::string_view complaint) {
  throw ReadError(fmt::format("the reply's \"{}\" {}", key, complaint));
}

}  // namespace VL
