/*
 * Checks the sorting and filtering of the character list, which are steered by saved preferences.
 * Sorted feeds a fixed list of five through the sorter and collects the ids it reports; a test
 * writes preferences before each call to change the outcome.
 */
#include "character/sort/PopupSortCharacterListParam.h"
#include "platform/Preferences.h"
#include "tests/support/PlayerFixture.h"

namespace VL {
namespace {

using Ids = std::vector<int>;

class CharacterSortTest : public VeteranFixture {
 protected:
  /// Of five characters, in this order before sorting: rarities 4, 5, 3, 5 and 4; species 1, 1, 6, 5 and 5.
  Ids Sorted(bool withArenaRoles = false) {
    Characters list;
    for (const int id : {102, 101, 1201, 701, 1401}) list.push_back(player.GetCharacter(id));
    Ids shown;
    const auto note = [&](int count, int total, const Characters& sorted) {
      EXPECT_EQ(count, std::ssize(sorted));
      // The total counts the list before filtering, so it stays 5 when fewer are shown.
      EXPECT_EQ(total, 5);
      for (const CharacterPtr& character : sorted) shown.push_back(character->character_id);
    };
    PopupSortCharacterListParam(Unowned([&] { return list; }), Unowned(note)).Sort(withArenaRoles);
    return shown;
  }
};

TEST_F(CharacterSortTest, ReversesTheWholeStableOrder) {
  // Rising by rarity, ties keep the caller's order: 1201, 102, 1401, 101, 701. The default
  // reverses that whole list, ties included.
  EXPECT_EQ(Sorted(), (Ids{701, 101, 1401, 102, 1201}));
  device.Prefs().SetInt("character_sort_order", 0);
  EXPECT_EQ(Sorted(), (Ids{1201, 102, 1401, 101, 701}));
}

TEST_F(CharacterSortTest, AnUnknownKeyKeepsTheCallersOrder) {
  device.Prefs().SetInt("character_sort_type", 12);
  EXPECT_EQ(Sorted(), (Ids{102, 101, 1201, 701, 1401}));
}

TEST_F(CharacterSortTest, KeysOfAGroupWidenAndGroupsNarrow) {
  device.Prefs().SetString("character_filter_rarity", "3,oops,5,");
  // The unreadable entry is skipped, and rarities 3 and 5 both pass. Species 1 then leaves 101,
  // because 102 has rarity 4.
  EXPECT_EQ(Sorted(), (Ids{701, 101, 1201}));
  device.Prefs().SetString("character_filter_species", "1,");
  EXPECT_EQ(Sorted(), (Ids{101}));
}

TEST_F(CharacterSortTest, ArenaRolesCountOnlyWhenAskedFor) {
  device.Prefs().SetString("character_filter_gvg_reguler", "1,2,");
  EXPECT_EQ(Sorted(true), (Ids{1401, 1201}));
  EXPECT_EQ(Sorted(false).size(), 5u);
}

TEST(FilterGroupTest, FallsBackToAllWhenNothingElseIsTicked) {
  FilterGroup group;
  group.SetLoadData("");
  // Key 0 stands for all: it clears the others, gives way to the next key, and returns when the
  // last one is unticked.
  const std::pair<int, const char*> taps[] = {{3, "3,"}, {5, "3,5,"}, {0, "0,"}, {5, "5,"}, {5, "0,"}};
  for (const auto& [key, saved] : taps) {
    group.Tap(key);
    EXPECT_EQ(group.GetSaveData(), saved);
  }
}

}  // namespace
}  // namespace VL
