/*
 * Holds amounts of things that are counted by kind. `Stock` carries the holder and the amount, and
 * the records derived from it add the id that says what is counted. `ItemStock` also supplies
 * `Key()`, which makes it and its heirs fit `ListRecord`; the records built straight on `Stock`
 * declare no key and do not fit it.
 */
#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "player/records/Record.h"

namespace VL::API {

/// An amount of something that is counted rather than owned piece by piece.
struct Stock {
  Stock() = default;
  explicit Stock(const Json& context);
  Stock(int userId, int held) : user_id(userId), amount(held) {}

  int user_id = 0;
  int amount = 0;
  DateTime created_at;
};

struct ItemStock : Stock {
  ItemStock() = default;
  explicit ItemStock(const Json& context);
  ItemStock(int userId, int itemId, int held) : Stock(userId, held), item_id(itemId) {}
  // A `RowKey` has two places and the second is filled with zero, so item 7 has the key {7, 0}.
  RowKey Key() const { return {item_id}; }

  int item_id = 0;
};

struct user_item : ItemStock {
  static constexpr std::string_view NAME = "user_item";
  using ItemStock::ItemStock;
};

// Laid out like `user_item`, yet a distinct type, so `Records` of the two cannot be mixed.
struct user_item_ability_panel : ItemStock {
  using ItemStock::ItemStock;
};

struct user_item_important : ItemStock {
  using ItemStock::ItemStock;
};

struct user_item_material : Stock {
  user_item_material() = default;
  explicit user_item_material(const Json& context);
  user_item_material(int userId, int materialId, int held) : Stock(userId, held), material_id(materialId) {}

  int material_id = 0;
};

struct user_item_medal : Stock {
  user_item_medal() = default;
  explicit user_item_medal(const Json& context);

  int medal_id = 0;
};

/// Runes that are not set in any piece.
struct user_item_sign : Stock {
  user_item_sign() = default;
  explicit user_item_sign(const Json& context);

  int sign_id = 0;
};

/// The memory stones of one quest chapter.
struct user_memory_stone : Stock {
  user_memory_stone() = default;
  explicit user_memory_stone(const Json& context);

  int quest_chapter_id = 0;
  int amount_fragment_give = 0;
  int amount_fragment_take = 0;
  DateTime updated_at;
};

}  // namespace VL::API
