/*
 * Holds the box as two lists, one of stones that wait and one of stones already taken, with the
 * memory stone records and the give and take numbers beside them.
 */
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "player/records/ItemRecords.h"

namespace VL::API {

/// The reply of "/guild_memory_stone_box/index".
struct EventGuildMemoryStoneBoxTop {
  // What a row carries in either list.
  struct Entry {
    Entry() = default;
    explicit Entry(const Json& context);

    int id = 0;
    int guild_id = 0;
    int user_id = 0;
    std::string name;
    int quest_chapter_id = 0;
    std::string comment;
  };

  /// A stone that waits in the box.
  struct ListData : Entry {
    ListData() = default;
    explicit ListData(const Json& context);

    DateTime expire_at;
    DateTime created_at;
  };

  /// A stone that a member has taken.
  struct ReceivedListData : Entry {
    ReceivedListData() = default;
    explicit ReceivedListData(const Json& context);

    // The taker has fields of its own, apart from the user_id and name in Entry.
    int user_id_take = 0;
    std::string name_take;
    DateTime updated_at;
  };

  EventGuildMemoryStoneBoxTop() = default;
  explicit EventGuildMemoryStoneBoxTop(const Json& context);

  std::vector<ListData> list;
  std::vector<ReceivedListData> received_list;
  // The type needs its API:: prefix because the member has the same name.
  std::vector<API::user_memory_stone> user_memory_stone;
  int give = 0;
  int max_give = 0;
  int take = 0;
  int max_take = 0;
};

}  // namespace VL::API
