#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// Which of the three arena times somebody takes part in.
struct ArenaEntries {
  ArenaEntries() = default;
  explicit ArenaEntries(const Json& context);

  /// The search replies count any number but 0 as taking part; all others count only 1.
  void ReadNonZero(const Json& context);

  bool entry_12 = false;
  bool entry_21 = false;
  bool entry_23 = false;
};

struct guild {
  guild() = default;
  explicit guild(const Json& context);

  int id = 0;
  std::string name;
  int lv = 0;
  int rank = 0;
  int title_id = 0;
  int max_member = 0;
};

struct guild_member {
  guild_member() = default;
  explicit guild_member(const Json& context);

  int user_id = 0;
  int leader_character_id = 0;
  std::string name;
  int total_power = 0;
  int role_request = 0;
  int post_id = 0;
  std::string last_login;
  std::string last_guild_login;
};

/// A guild's recruiting settings.
struct guild_recruit : ArenaEntries {
  guild_recruit() = default;
  explicit guild_recruit(const Json& context);

  int mood = 0;
  int experience = 0;
  int role = 0;
  int auto_join = 0;
  std::string comment;
};

struct guild_board_comment {
  guild_board_comment() = default;
  explicit guild_board_comment(const Json& context);

  int user_id = 0;
  int favorite_character_id = 0;
  std::string comment;
  DateTime created_at;
};

/// A guild post and who holds it.
struct guild_post {
  guild_post() = default;
  explicit guild_post(const Json& context);
  guild_post(const guild_post& post, int newUserID, bool newCanSet)
      : id(post.id), post_id(post.post_id), user_id(newUserID), can_set(newCanSet) {}

  int id = 0;
  int post_id = 0;
  int user_id = 0;
  bool can_set = false;
};

}  // namespace VL::API
