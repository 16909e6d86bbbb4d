#include "engine/http/HttpMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace VL {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, sameLetter)) return value;
  }
  return std::nullopt;
}

std::string EscapeUriData(std::string_view text) {
  constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : text) {
    if (UNRESERVED.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

}  // namespace VL
