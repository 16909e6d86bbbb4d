/*
 * Keeps planned notices in a map by id, so scheduling an id again overwrites its notice.
 */
#include "platform/LocalPush.h"

#include <fmt/format.h>

namespace VL {

void LocalPush::setLocalPush(int id, int seconds, std::string title, std::string message, bool repeatDaily) {
  _scheduled[id] = {seconds, std::move(title), std::move(message), repeatDaily};
}

std::string LocalPush::cancelLocalPush(int id) {
  // The erase count tells whether the id was planned.
  return fmt::format("local push {} {}", id, _scheduled.erase(id) != 0 ? "cancelled" : "was not scheduled");
}

}  // namespace VL
