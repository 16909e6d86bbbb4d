/*
 * Reads two pairs that belong together by suffix: `user_id_1` has `role_1` and `user_id_2` has
 * `role_2`, apart from the base's `user_id`.
 */
#include "arena/live/events/EventRoleChangeResult.h"

#include "arena/live/records/RecordReading.h"

namespace VL::Events {

EventRoleChangeResult::EventRoleChangeResult(const SocketIOClient::Message& e)
    : EventBase(e),
      guild_id(Read<int>(args, "guild_id")),
      user_id_1(Read<int>(args, "user_id_1")),
      role_1(Read<int>(args, "role_1")),
      user_id_2(Read<int>(args, "user_id_2")),
      role_2(Read<int>(args, "role_2")) {}

}  // namespace VL::Events
