/*
 * Copies the player's items into a list and slots that the taps rearrange; an item moves with its
 * whole amount, so stacks are never split or merged.
 */
#include "quest/party/departure/SupplyItems.h"

#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {

SupplyItems SupplyItems::OfPlayer() {
  const UserDataManager& player = UserDataManager::Inst();
  SupplyItems supplies;
  for (const auto& item : player._user_item) supplies.owned.push_back({item->item_id, item->amount});
  if (!player._user_quest_progress) return supplies;
  auto slot = supplies.slots.begin();
  for (const auto& [itemID, amount] : player._user_quest_progress->quest_items) {
    // The slots fill in the order of quest_items, and entries beyond the fourth are left out.
    if (slot != supplies.slots.end()) *slot++ = Item{itemID, amount};
  }
  return supplies;
}

int SupplyItems::CarriedAmount(const Item& item) {
  const StructItem* master = DBManager::Inst().GetItem_ID(item.item_id);
  // An id without a master record has no known limit and keeps its amount.
  return master ? std::min(item.amount, master->max_num) : item.amount;
}

void SupplyItems::Move(Place first, Place second) {
  // The remove entry works only as the second tap; as the first it makes the pair do nothing.
  if (first.index == REMOVE_ENTRY.index) return;
  if (second.index == REMOVE_ENTRY.index) {
    if (first.isSlot && slots[first.index]) owned.push_back(*std::exchange(slots[first.index], std::nullopt));
    return;
  }
  if (first.isSlot && second.isSlot) return slots[first.index].swap(slots[second.index]);
  if (!first.isSlot && !second.isSlot) return std::swap(owned[first.index], owned[second.index]);

  const auto entry = owned.begin() + (first.isSlot ? second : first).index;
  // The entry goes into the slot and the slot's former item takes its position. With A in the slot
  // and B, C in the list, choosing C leaves B, A; with an empty slot the entry is erased and B
  // remains.
  if (const std::optional<Item> former = std::exchange(slots[(first.isSlot ? first : second).index], *entry)) {
    *entry = *former;
  } else {
    owned.erase(entry);
  }
}

}  // namespace VL
