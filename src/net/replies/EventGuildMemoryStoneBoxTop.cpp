#include "net/replies/EventGuildMemoryStoneBoxTop.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventGuildMemoryStoneBoxTop::Entry::Entry(const Json& context) {
  const ReplyReader read(context);
  read("id", id);
  read("guild_id", guild_id);
  read("user_id", user_id);
  read("name", name);
  read("quest_chapter_id", quest_chapter_id);
  read("comment", comment);
}

EventGuildMemoryStoneBoxTop::ListData::ListData(const Json& context) : Entry(context) {
  const ReplyReader read(context);
  read("expire_at", expire_at);
  read("created_at", created_at);
}

EventGuildMemoryStoneBoxTop::ReceivedListData::ReceivedListData(const Json& context) : Entry(context) {
  const ReplyReader read(context);
  read("user_id_take", user_id_take);
  read("name_take", name_take);
  read("updated_at", updated_at);
}

EventGuildMemoryStoneBoxTop::EventGuildMemoryStoneBoxTop(const Json& context) {
  const ReplyReader read(context);
  read.Required("list", list);
  read.Required("received_list", received_list);
  read.Required("user_memory_stone", user_memory_stone);
  read("give", give);
  read("max_give", max_give);
  read("take", take);
  read("max_take", max_take);
}

}  // namespace VL::API
