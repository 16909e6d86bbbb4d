#pragma once

#include <cstdint>
#include <string>

#include "master/Enums.h"
#include "sandbox/server/Call.h"

// Giving and taking, for everything that a player can own.
namespace VL::Sandbox {

struct Resource {
  /// From the "resource_type", "resource_id" and "amount" of a master row or a gift.
  static Resource FromRow(const Json& row);
  Json ToRow() const;

  EItemCategory category;
  int id = 0;
  int amount = 1;
};

/// These refuse the request when the player has too little. Free coins go before paid ones.
void SpendStones(Call& call, std::int64_t amount);
void SpendGold(Call& call, std::int64_t amount);
void SpendAp(Call& call, int amount);
/// Stones, gold, or anything that is counted: items, materials, medals, runes, memory stones.
void Spend(Call& call, const Resource& resource);
/// How many of a counted thing the player holds.
int CountHeld(const Call& call, EItemCategory category, int id);
/// The stocks in one of the account's item tables that are not used up, as the item lists send them.
Json StocksOf(const Call& call, const std::string& table);

/// False for equipment that would exceed the player's capacity. Armour and accessories share theirs.
bool HasRoomFor(const Call& call, const Resource& resource);
/// Gives it, room or not, and enters it in the picture book ("user_book"). Titles go to "title_ids".
void Grant(Call& call, const Resource& resource);
/// Puts it in the gift box ("user_present_box"), where it keeps for 30 days.
void SendGift(Call& call, const Resource& resource, const std::string& message);
/// Grants it, or sends it as a gift when there is no room.
void GrantOrSendGift(Call& call, const Resource& resource, const std::string& message);

/// Adds to a number in a record, which may lack it so far.
void AddTo(Json& record, const std::string& column, std::int64_t amount);

}  // namespace VL::Sandbox
