/*
 * Parses server text and finds the object in it, and prints JSON back. Each text passes
 * CheckNesting before the parser sees it, including texts found inside a list.
 */
#include "base/DataSerializer.h"

#include <stdexcept>

namespace VL::DataSerializer {
namespace {

/// Copying and printing JSON recurse, so a text of nothing but brackets could overflow the stack.
void CheckNesting(std::string_view text) {
  // Depth 100 passes and 101 throws. Whether the brackets match is left to the parser.
  constexpr int MAX_DEPTH = 100;
  int depth = 0;
  bool isInText = false;
  for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
    if (*at == '"') {
      isInText = !isInText;
    } else if (isInText) {
      // The character after a backslash is skipped, so an escaped quote does not end the text, and
      // brackets inside texts are not counted.
      if (*at == '\\' && at + 1 < end) ++at;
    } else if (*at == ']' || *at == '}') {
      --depth;
    } else if ((*at == '[' || *at == '{') && ++depth > MAX_DEPTH) {
      throw std::invalid_argument("the JSON is nested too deeply");
    }
  }
}

Json Parse(std::string_view text) {
  CheckNesting(text);
  return Json::parse(text);
}

}  // namespace

std::optional<Json> Deserialize(std::string_view text) {
  Json value = Parse(text);
  if (value.is_object()) return std::optional<Json>(std::in_place, std::move(value));
  if (!value.is_array()) return std::nullopt;
  for (Json& element : value) {
    // A text element that is not JSON throws, even if an object follows. The list ["{\"a\":1}", 5]
    // gives {"a":1}.
    if (element.is_string()) element = Parse(element.get<std::string>());
    if (element.is_object()) return std::optional<Json>(std::in_place, std::move(element));
  }
  return std::nullopt;
}

// The replace handler puts U+FFFD for invalid UTF-8, where the default handler would throw.
std::string Serialize(const Json& data) { return data.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace VL::DataSerializer
