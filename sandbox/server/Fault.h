#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/TimeSpan.h"

namespace VL::Sandbox {

/// Something that is to go wrong with the next requests for a path, be it an endpoint or a file.
struct Fault {
  static constexpr int ALWAYS = -1;

  /// A final "*" matches any rest.
  std::string path{};
  int times = 1;

  // These answer in the route's place, so nothing changes.
  std::optional<int> resStatus{};
  std::optional<int> errCode{};
  std::string errMsg = "サーバーからのお知らせです。";
  std::optional<std::string> body{};
  bool cutsRequest = false;

  // With these the route runs, and its reply suffers.
  std::optional<int> httpStatus{};
  TimeSpan stall{};
  bool cutsReply = false;
  /// A JSON merge patch: null takes a key out, any other value replaces it.
  Json patch = Json::object();
  /// Changes the reply in any other way.
  std::function<void(Json&)> tamper{};
};

}  // namespace VL::Sandbox
