/*
 * Checks a character's loadout while it is being edited: which pieces a slot offers, what is sent
 * to the server and how the values change. The veteran's pieces are the stock, and Spare picks one
 * that nobody wears. Put, Remove and Propose change the loadout, and CandidatesFor, Compare and
 * ToRequest are read afterwards.
 */
#include "inventory/loadout/PendingLoadout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/MasterRows.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using enum EEquipmentType;
using Slot = PendingLoadout::Slot;

constexpr int RIO = 102;
constexpr int SERA = 101;
constexpr int MINA = 201;

class PendingLoadoutTest : public VeteranFixture {
 protected:
  static OwnedPiece Spare(EEquipmentType type, int masterID) {
    for (const OwnedPiece& piece : OwnedPiece::All(type)) {
      // WornBy gives 0 for a piece that no character wears.
      if (piece.masterID == masterID && piece.WornBy() == 0) return piece;
    }
    throw std::logic_error("the veteran has no such spare piece");
  }

  static int Offered(const PendingLoadout& loadout, Slot slot, int masterID) {
    // Counts owned pieces, not kinds, so three copies of one accessory count as 3.
    return static_cast<int>(std::ranges::count(loadout.CandidatesFor(slot), masterID, &OwnedPiece::masterID));
  }

  static PendingLoadout::Comparison Line(const PendingLoadout& loadout, ECharacterStatus status) {
    // Compare returns its lines in the order of COMPARED, so a position there serves as the index.
    // The status has to be in COMPARED, or the index would lie past the end.
    return loadout.Compare()[std::ranges::find(PendingLoadout::COMPARED, status) - PendingLoadout::COMPARED.begin()];
  }
};

TEST_F(PendingLoadoutTest, OffersOnlyWhatFitsTheJobAndTheSex) {
  const struct {
    int character;
    EEquipmentType type;
    int masterID;
    bool fits;
  } cases[] = {{RIO, WEAPON, 1001, true},  {RIO, WEAPON, 2001, false}, {RIO, ARMOR, 12004, false},
               {SERA, ARMOR, 12004, true}, {RIO, ARMOR, 14003, true},  {SERA, ARMOR, 14003, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(PendingLoadout(c.character).CanEquipment(Spare(c.type, c.masterID)), c.fits) << c.masterID;
  }
}

TEST_F(PendingLoadoutTest, ListsItsOwnPieceFirstAndWornOnesLastUnlessTheyAreAway) {
  const PendingLoadout loadout(RIO);
  const auto swords = loadout.CandidatesFor({WEAPON, 1});
  EXPECT_EQ(swords.front().WornBy(), RIO);
  EXPECT_EQ(swords.back().WornBy(), MINA);

  // The change is made after the loadout was built, so the candidates have to be worked out anew
  // at each call. Only the piece that MINA wears drops out.
  player.GetCharacter(MINA)->is_in_expedition = 1;
  EXPECT_EQ(loadout.CandidatesFor({WEAPON, 1}).size(), swords.size() - 1);
}

TEST_F(PendingLoadoutTest, AnAccessoryThatIsWornOnceIsOfferedOnlyForItsOwnSlot) {
  PendingLoadout loadout(RIO);
  loadout.Put({ACCESSORY, 1}, Spare(ACCESSORY, 21005));
  EXPECT_EQ(Offered(loadout, {ACCESSORY, 1}, 21005), 3);
  // The accessory in slot 1 shuts out every copy of its kind from slot 2, while slot 1 itself
  // still offers them. Kind 21001 has no such limit.
  EXPECT_EQ(Offered(loadout, {ACCESSORY, 2}, 21005), 0);

  loadout.Put({ACCESSORY, 1}, Spare(ACCESSORY, 21001));
  EXPECT_EQ(Offered(loadout, {ACCESSORY, 2}, 21001), 3);
}

TEST_F(PendingLoadoutTest, RequestsFivePiecesInSlotOrder) {
  PendingLoadout loadout(RIO);
  // The piece is moved and not copied: the first armour slot becomes 0 and the second takes its
  // id. The request is ordered weapon, two armour slots, two accessory slots, with 0 for an empty
  // one.
  loadout.Put({ARMOR, 2}, *loadout.PieceIn({ARMOR, 1}));
  EXPECT_EQ(loadout.ToRequest(), (std::vector{1, 0, 1, 1, 0}));

  // A position in the list stands for a slot. Id 9999 gives no piece, and the 3 has no second
  // weapon slot to go to, so the weapon stays empty.
  loadout.Propose(WEAPON, {9999, 3});
  loadout.Propose(ARMOR, {});
  // The leading 0 leaves the first accessory slot empty, 2 goes to the second, and 3 has no slot
  // left. It is the only piece in the loadout, so the result of TakesFromOthers comes from it.
  loadout.Propose(ACCESSORY, {0, 2, 3});
  EXPECT_EQ(loadout.ToRequest(), (std::vector{0, 0, 0, 0, 2}));
  EXPECT_TRUE(loadout.TakesFromOthers());
}

TEST_F(PendingLoadoutTest, AnEqualReplacementTouchesItsValuesButAnEmptiedSlotOnlyLowersThem) {
  PendingLoadout loadout(RIO);
  loadout.Put({ACCESSORY, 1}, Spare(ACCESSORY, 21003));
  const auto attack = Line(loadout, ECharacterStatus::ATTACK);
  // The new accessory gives the same attack as the old one, so only isTouched tells that the value
  // was affected.
  EXPECT_EQ(attack.after, attack.before);
  EXPECT_TRUE(attack.isTouched);
  EXPECT_FALSE(Line(loadout, ECharacterStatus::DEFENCE).isTouched);

  loadout.Remove({ACCESSORY, 1});
  // The accessory gave 18 attack, and before still refers to the loadout as it was at the start.
  EXPECT_EQ(Line(loadout, ECharacterStatus::ATTACK).after, attack.before - 18);
  EXPECT_FALSE(Line(loadout, ECharacterStatus::ATTACK).isTouched);
}

// A row that the master data lacks leaves the loadout without it, as the slots that it would have given.
TEST_F(PendingLoadoutTest, DoesWithoutTheRowsThatTheMasterDataLacks) {
  // Built before any table is emptied, as is the sword below, and it keeps its slots while the
  // tables change.
  const PendingLoadout whole(RIO);
  const std::vector<Slot> oneOfEach = {{WEAPON, 1}, {ARMOR, 1}, {ACCESSORY, 1}};
  const struct {
    DBNames table;
    bool hasCharacter;
    bool takesSword;
    bool hasOwnSlots;
  } cases[] = {{DBNames::m_character, false, false, false},
               {DBNames::m_character_job, true, false, true},
               {DBNames::m_character_equipment_limit, true, true, false}};
  const OwnedPiece sword = Spare(WEAPON, 1001);
  for (const auto& c : cases) {
    // Brings back the table that the case before emptied, so that each case lacks one table only.
    LoadSampleGame(master);
    SetRows(master, c.table, "[]");
    const PendingLoadout loadout(RIO);
    EXPECT_EQ(loadout.Character() != nullptr, c.hasCharacter) << NameOf(c.table);
    EXPECT_EQ(loadout.CanEquipment(sword), c.takesSword) << NameOf(c.table);
    EXPECT_EQ(loadout.Slots() == whole.Slots(), c.hasOwnSlots) << NameOf(c.table);
    // Without the character or its limit row the loadout falls back to one slot of each type.
    if (!c.hasOwnSlots) EXPECT_EQ(loadout.Slots(), oneOfEach) << NameOf(c.table);
    EXPECT_NO_THROW(loadout.Compare()) << NameOf(c.table);
    // The request keeps its full length even when there are only three slots.
    EXPECT_EQ(loadout.ToRequest().size(), PendingLoadout::MAX_EQUIPMENT_NUM);
  }
}

}  // namespace
}  // namespace VL
