/*
 * Keeps a table from opener to function, filled by Register objects and looked up by Open.
 */
#include "guild/GuildOpeners.h"

#include <fmt/format.h>

#include <map>

#include "base/Log.h"

namespace VL::GuildOpeners {
namespace {

std::map<GuildOpener, Function>& Registry() {
  // Made on first use, so Register objects in other files can fill it during static
  // initialization, whatever their order.
  static std::map<GuildOpener, Function> functions;
  return functions;
}

}  // namespace

Register::Register(GuildOpener opener, Function function) { Registry()[opener] = function; }

void Open(GuildOpener opener, const Request& request) {
  if (Registry().contains(opener)) {
    Registry().at(opener)(request);
  } else {
    LogError(fmt::format("no popup is registered for guild opener {}", static_cast<int>(opener)));
  }
}

}  // namespace VL::GuildOpeners
