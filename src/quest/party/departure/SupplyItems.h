#pragma once

#include <array>
#include <optional>
#include <vector>

namespace VL {

/// The items that a party is about to take along, and those that stay behind. It is a working copy: nothing here
/// touches the player's own list.
struct SupplyItems {
  struct Item {
    int item_id;
    int amount;

    bool operator==(const Item&) const = default;
  };

  /// A supply slot or an entry of the owned list.
  struct Place {
    bool isSlot;
    int index;
  };

  static constexpr int SLOTS = 4;
  /// The entry at the head of the list that empties a slot.
  static constexpr Place REMOVE_ENTRY{false, -1};

  /// All the player's items, with what a quest in progress carries in the slots.
  static SupplyItems OfPlayer();
  /// The amount, or as many of the item as a party may carry.
  static int CarriedAmount(const Item& item);

  /// What two taps do: the places exchange their contents, and the list closes up.
  void Move(Place first, Place second);

  std::array<std::optional<Item>, SLOTS> slots{};
  std::vector<Item> owned{};
};

}  // namespace VL
