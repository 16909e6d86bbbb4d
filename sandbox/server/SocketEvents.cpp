/*
 * Keeps one process-wide map from event name to handler, which constructing a SocketEvents fills
 * and the lookups read.
 */
#include "sandbox/server/SocketEvents.h"

#include <map>
#include <stdexcept>

namespace VL::Sandbox {
namespace {

std::map<std::string, SocketEvent>& Table() {
  // Built on first use, since registering constants in other source files may be initialised
  // before this one.
  static std::map<std::string, SocketEvent> table;
  return table;
}

}  // namespace

SocketEvents::SocketEvents(std::initializer_list<std::pair<const char*, SocketEvent>> events) {
  for (const auto& [name, event] : events) {
    if (!Table().emplace(name, event).second) throw std::logic_error(std::string("two handlers for ") + name);
  }
}

SocketEvent SocketEvents::Find(const std::string& name) {
  const auto found = Table().find(name);
  return found == Table().end() ? nullptr : found->second;
}

std::vector<std::string> SocketEvents::Names() {
  std::vector<std::string> names;
  for (const auto& [name, event] : Table()) names.push_back(name);
  return names;
}

}  // namespace VL::Sandbox
