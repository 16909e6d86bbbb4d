/*
 * Holds the picture book as three separate lists, for resources, enemies and guardians. Their rows
 * share nothing but the timestamps of Entry.
 */
#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// The reply of "/book/index": the picture book.
struct EventBookTop {
  // The base of all three row types. A new kind of row should pass its JSON on to this
  // constructor, or its dates keep their defaults.
  struct Entry {
    Entry() = default;
    explicit Entry(const Json& context);

    DateTime created_at;
    DateTime updated_at;
  };

  struct UserBook : Entry {
    UserBook() = default;
    explicit UserBook(const Json& context);

    int resource_type = 0;
    int resource_id = 0;
    int count = 0;
  };

  // Kills are counted apart from `count`, so neither can stand in for the other.
  struct UserBookEnemy : Entry {
    UserBookEnemy() = default;
    explicit UserBookEnemy(const Json& context);

    int enemy_id = 0;
    int count = 0;
    int kill_count = 0;
  };

  struct UserGuardian : Entry {
    UserGuardian() = default;
    explicit UserGuardian(const Json& context);

    int guardian_id = 0;
    int lv = 0;
    int exp = 0;
  };

  EventBookTop() = default;
  explicit EventBookTop(const Json& context);

  std::vector<UserBook> user_book;
  std::vector<UserBookEnemy> user_book_enemy;
  std::vector<UserGuardian> user_guardian;
};

}  // namespace VL::API
