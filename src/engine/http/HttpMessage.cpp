/*
 * Scans the fields in order, lowering both names; a field with an empty value gives an empty
 * string, not nullopt.
 */
#include "engine/http/HttpMessage.h"

#include "base/Strings.h"

namespace VL {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  const std::string wanted = Strings::ToLower(name);
  for (const auto& [key, value] : headers) {
    if (Strings::ToLower(key) == wanted) return value;
  }
  return std::nullopt;
}

}  // namespace VL
