#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/DictionaryExtension.h"
#include "sandbox/server/Call.h"

namespace VL::Sandbox {

using Route = void (*)(Call&);

/// Registers a family's endpoints from its own file:
///
///     const Routes ROUTES = {{"/present_box/index", ListGifts}, {"/present_box/receive", ReceiveGifts}};
class Routes {
 public:
  Routes(std::initializer_list<std::pair<const char*, Route>> routes);

  /// Null for an unknown path.
  static Route Find(const std::string& path);
  static std::vector<std::string> Paths();
};

}  // namespace VL::Sandbox
