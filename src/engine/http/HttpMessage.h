#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VL {

/// Header fields in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first field of that name, in any letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

enum class HttpMethod { GET, POST };

struct HttpRequest {
  HttpMethod method = HttpMethod::GET;
  std::string url{};
  HttpHeaders headers{};
  std::string body{};
};

struct HttpResponse {
  int status = 0;
  HttpHeaders headers{};
  std::string body{};
};

}  // namespace VL
