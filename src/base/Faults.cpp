/*
 * Watchers enter a shared list when made and leave it when destroyed; a report goes to the last
 * one in it, or to standard error when it is empty.
 */
#include "base/Faults.h"

#include <fmt/format.h>

#include <vector>

namespace VL {
namespace {

std::vector<Faults::Watcher*>& Watchers() {
  static std::vector<Faults::Watcher*> watchers;
  return watchers;
}

}  // namespace

void Faults::Report(std::string_view message) {
  if (Watchers().empty()) {
    fmt::print(stderr, "fault: {}\n", message);
  } else {
    Watchers().back()->_onFault(std::string(message));
  }
}

Faults::Watcher::Watcher(std::function<void(const std::string&)> onFault) : _onFault(std::move(onFault)) {
  Watchers().push_back(this);
}

// Erases by address, so watchers may die in any order.
Faults::Watcher::~Watcher() { std::erase(Watchers(), this); }

}  // namespace VL
