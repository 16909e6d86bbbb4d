/*
 * Keeps one process-wide map from path to handler, which constructing a Routes object fills and
 * the static lookups read.
 */
#include "sandbox/server/Routes.h"

#include <map>
#include <stdexcept>

namespace VL::Sandbox {
namespace {

// Built on first use, so that Routes objects at namespace scope can register during static
// initialization, whatever the order of the files.
std::map<std::string, Route>& Registered() {
  static std::map<std::string, Route> routes;
  return routes;
}

}  // namespace

Routes::Routes(std::initializer_list<std::pair<const char*, Route>> routes) {
  for (const auto& [path, route] : routes) {
    // emplace keeps the earlier entry and returns false for a repeated path.
    if (!Registered().emplace(path, route).second) throw std::logic_error(std::string("two routes for ") + path);
  }
}

Route Routes::Find(const std::string& path) {
  const auto found = Registered().find(path);
  return found == Registered().end() ? nullptr : found->second;
}

std::vector<std::string> Routes::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, route] : Registered()) paths.push_back(path);
  return paths;
}

}  // namespace VL::Sandbox
