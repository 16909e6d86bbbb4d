/*
 * Reads the guild's stone box: the waiting stones, the taken ones, the memory stone records, and
 * the give and take numbers. Both list types read their common fields through Entry first, then
 * add their own from the same JSON object.
 */
#include "net/replies/EventGuildMemoryStoneBoxTop.h"

#include "player/records/FieldReader.h"

namespace VL::API {

EventGuildMemoryStoneBoxTop::Entry::Entry(const Json& context) {
  VL_READ_FIELDS(context, id, guild_id, user_id, name, quest_chapter_id, comment);
}

EventGuildMemoryStoneBoxTop::ListData::ListData(const Json& context) : Entry(context) {
  VL_READ_FIELDS(context, expire_at, created_at);
}

EventGuildMemoryStoneBoxTop::ReceivedListData::ReceivedListData(const Json& context) : Entry(context) {
  VL_READ_FIELDS(context, user_id_take, name_take, updated_at);
}

EventGuildMemoryStoneBoxTop::EventGuildMemoryStoneBoxTop(const Json& context) {
  VL_READ_FIELDS(context, give, max_give, take, max_take);
  const FieldReader read(context);
  read.Required("list", list);
  read.Required("received_list", received_list);
  read.Required("user_memory_stone", user_memory_stone);
}

}  // namespace VL::API
