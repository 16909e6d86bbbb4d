/*
 * Keeps one function for each registered opener and calls it on request.
 */
#include "home/Openers.h"

#include <fmt/format.h>

#include <map>

#include "base/Log.h"

namespace VL::Openers {
namespace {

std::map<Opener, Function>& Registry() {
  // Created on first use, so Register objects in other .cpp files can run in any order at startup.
  static std::map<Opener, Function> functions;
  return functions;
}

}  // namespace

Register::Register(Opener opener, Function function) { Registry()[opener] = function; }

void Open(Opener opener, const Request& request) {
  if (Registry().contains(opener)) {
    Registry().at(opener)(request);
  } else {
    LogError(fmt::format("no popup is registered for opener {}", static_cast<int>(opener)));
  }
}

}  // namespace VL::Openers
