/*
 * Checks two editing models as plain values, one for the members of a party and one for supply
 * items. Both keep two lists, and the tests look at how entries pass between them.
 */
#include <gmock/gmock.h>

#include "player/PartySlot.h"
#include "quest/party/departure/SupplyItems.h"
#include "quest/party/organize/PartyDraft.h"

namespace VL {
namespace {

using testing::ElementsAre;

TEST(PartyDraftTest, RemovingClosesUpAndKeepsTheLastMember) {
  PartyDraft party{{11, 12, 13, 14}, {21, 22}};
  EXPECT_FALSE(party.FirstFreeSlot());
  // Positions count from 1, so this takes out 12. The main row closes up and 21 moves over from
  // the sub row to fill it.
  EXPECT_TRUE(party.RemovePartyMember({PartySlot::MAIN, 2}));
  EXPECT_THAT(party.main, ElementsAre(11, 13, 14, 21));
  EXPECT_THAT(party.sub, ElementsAre(22));
  EXPECT_EQ(party.FirstFreeSlot(), (PartyData{PartySlot::SUB, 2}));

  while (party.RemovePartyMember({PartySlot::MAIN, 1})) continue;
  // The loop ends because removing the last member is refused.
  EXPECT_THAT(party.main, ElementsAre(22));
  EXPECT_TRUE(party.sub.empty());
}

TEST(SupplyItemsTest, TwoTapsMoveItemsAndNeverLoseOne) {
  using Item = SupplyItems::Item;
  using Place = SupplyItems::Place;
  constexpr Item A{1, 5}, B{2, 5}, C{3, 5};
  constexpr Place FULL{true, 0}, EMPTY{true, 1}, FIRST{false, 0}, SECOND{false, 1}, REMOVE = SupplyItems::REMOVE_ENTRY;
  struct Case {
    Place first, second;
    SupplyItems after;
  };
  // Moving SECOND to FULL swaps C and A in place. Moving FULL to REMOVE appends A to the owned
  // items.
  const Case cases[] = {
      {EMPTY, FIRST, {{A, B}, {C}}},  {SECOND, FULL, {{C}, {B, A}}},   {FULL, EMPTY, {{std::nullopt, A}, {B, C}}},
      {FIRST, SECOND, {{A}, {C, B}}}, {FULL, REMOVE, {{}, {B, C, A}}}, {FULL, FULL, {{A}, {B, C}}},
      {EMPTY, REMOVE, {{A}, {B, C}}}, {FIRST, REMOVE, {{A}, {B, C}}},  {REMOVE, FULL, {{A}, {B, C}}},
  };
  for (const Case& move : cases) {
    SupplyItems supplies{{A}, {B, C}};
    supplies.Move(move.first, move.second);
    // The pointer difference prints the index of the failing case.
    EXPECT_TRUE(supplies.slots == move.after.slots && supplies.owned == move.after.owned) << &move - cases;
  }
}

}  // namespace
}  // namespace VL
