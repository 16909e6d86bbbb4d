/*
 * Sends the requests that edit arena units and parties, and checks both the answers and the
 * player's data afterwards. A unit holds numbered parties, each with a leader, a side, members and
 * skills, and one party of one unit is chosen for the arena. Many rules depend on that choice or
 * on what the unit's other parties hold. Some tests launch the game again to show that a change
 * reached the store and not just the running client.
 */
#include <algorithm>

#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

class ArenaPartyRoutesTest : public ApiFixture {
 protected:
  // A refused request answers null. The game is then launched again, so refusals can be tried one
  // after another in a test.
  bool Succeeds(APIRequest& request) {
    const bool succeeded = !Ask(request).is_null();
    if (!succeeded) Launch();
    return succeeded;
  }

  std::vector<int> StoredMembers(int unit, int party) {
    std::vector<int> ids;
    for (const auto& member : player().GetGVGPartyMember(unit, party)) ids.push_back(member->character_id);
    return ids;
  }

  // Active skills come before passive ones, and the expected lists follow that order.
  std::vector<int> StoredSkills(int unit, int party) {
    std::vector<int> ids;
    for (const auto& skill : player().GetGVGPartyActiveSkill(unit, party)) ids.push_back(skill->skill_id);
    for (const auto& skill : player().GetGVGPartyPassiveSkill(unit, party)) ids.push_back(skill->skill_id);
    return ids;
  }
};

TEST_F(ArenaPartyRoutesTest, MembersAreFreeRegularCharactersWithinTheLeadersLimit) {
  // 1401 is accepted alone further down, so each refusal here comes from the rest of the request.
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartySetApi(1, 1, {1401, 1201}))) << "1201 is in party 2";
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartySetApi(1, 1, {1401, 201}))) << "a dynamis character";
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartySetApi(1, 1, {1401, 1401}))) << "twice";
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartySetApi(1, 3, {1401}))) << "no such party";
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartySetApi(1, 1, {}))) << "nobody";

  // 1101 leaves party 1, and the passive skill that it brought goes with it.
  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartySetApi(1, 1, {1401})));
  EXPECT_EQ(StoredMembers(1, 1), std::vector<int>{1401});
  // The party begins with three skills. The two that 1401 accounts for are left.
  EXPECT_EQ(StoredSkills(1, 1), (std::vector<int>{140121, 140131}));
  Launch();
  EXPECT_EQ(StoredMembers(1, 1), std::vector<int>{1401}) << "after a relaunch";

  // A character may serve in several units but in one party of each unit, so 1201 is free for unit
  // 2 while unit 1 also uses it.
  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartySetApi(2, 1, {1201, 1301}))) << "party 2 of unit 1 is another unit's";
  const Json proposal = Ask(api().SendGuildBattlePartySetAutoApi(1, 1, 4));
  ASSERT_FALSE(proposal.is_null());
  // 1101 was released above and can be proposed again. 1401 counts as free because it is in the
  // very party being filled.
  EXPECT_EQ(proposal.at("character_ids"), (Json{1101, 1401})) << "by HP, and party 2 holds 1201 and 1301";
  EXPECT_EQ(StoredMembers(1, 1), std::vector<int>{1401}) << "a proposal stores nothing";
}

TEST_F(ArenaPartyRoutesTest, ANewLeaderOrSideReleasesTheMembersAndSkillsAlsoInTheStore) {
  // The arguments are unit, party, side and leader.
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartyEditApi(1, 1, 1, 101))) << "101 leads party 2";
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartyEditApi(1, 1, 1, 1101))) << "not a dynamis character";
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartyEditApi(1, 1, 3, 102))) << "no such side";

  // The party already has this leader and side, so the request succeeds and must not release
  // anyone.
  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartyEditApi(1, 1, 1, 102)));
  EXPECT_EQ(StoredMembers(1, 1).size(), 2u) << "nothing changed";
  EXPECT_EQ(StoredSkills(1, 1).size(), 3u);

  // The leader stays the same and only the side changes from 1 to 2, which is enough to empty the
  // party.
  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartyEditApi(1, 1, 2, 102)));
  EXPECT_TRUE(StoredMembers(1, 1).empty());
  EXPECT_TRUE(StoredSkills(1, 1).empty());
  EXPECT_EQ(player().GetGVGParty(1, 1)->role, 2);

  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartyEditApi(3, 2, 1, 201)));
  EXPECT_EQ(player().GetGVGParty(3, 2)->dynamis_character_id, 201);
  ASSERT_NE(player().Find<API::user_gvg_unit>({3}), nullptr) << "the unit is made with its first party";
  EXPECT_EQ(player().Find<API::user_gvg_unit>({3})->name, "UNIT3");

  // Dismissing takes out the members and their skills, while the party and its leader remain.
  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartyDismissAllApi(1, 2)));
  EXPECT_TRUE(StoredMembers(1, 2).empty());
  EXPECT_TRUE(StoredSkills(1, 2).empty());
  EXPECT_EQ(player().GetGVGParty(1, 2)->dynamis_character_id, 101) << "the party stays";
}

TEST_F(ArenaPartyRoutesTest, ACopyReplacesEveryPartyOfTheUnit) {
  // The first argument is the unit to copy from and the second the unit to overwrite. The chosen
  // unit cannot be overwritten, but it can be copied from, as the next success shows.
  EXPECT_FALSE(Succeeds(api().SendGuildBattleUnitCopyApi(2, 1))) << "unit 1 is chosen for the arena";
  EXPECT_FALSE(Succeeds(api().SendGuildBattleUnitCopyApi(5, 2))) << "unit 5 has not been made";

  // Unit 2 has parties 1 and 3, unit 1 parties 1 and 2: party 3 must go.
  ASSERT_TRUE(Succeeds(api().SendGuildBattleUnitCopyApi(1, 2)));
  const auto parties = [&](int unit) {
    std::vector<int> ids;
    for (const auto& party : player().GetGVGParty(unit)) ids.push_back(party->party_id);
    // Sorted because the order in which the parties are stored does not matter here.
    std::ranges::sort(ids);
    return ids;
  };
  EXPECT_EQ(parties(2), (std::vector<int>{1, 2}));
  EXPECT_EQ(StoredMembers(2, 1), StoredMembers(1, 1));
  EXPECT_EQ(StoredSkills(2, 2), StoredSkills(1, 2));
  EXPECT_EQ(player().Find<API::user_gvg_unit>({2})->name, "夜戦隊");
  Launch();
  // Had party 3 been removed in the client alone, it would come back here.
  EXPECT_EQ(parties(2), (std::vector<int>{1, 2})) << "after a relaunch";
}

TEST_F(ArenaPartyRoutesTest, TheArenaPartyCanBeChangedButNotDisbanded) {
  // One chosen party in the list is enough to refuse the whole request, although party 2 could go.
  EXPECT_FALSE(Succeeds(api().SendGuildBattlePartyDisbandApi(1, {2, 1}))) << "party 1 is chosen";
  EXPECT_FALSE(Succeeds(api().SendGuildBattleUnitSelectApi(1, 3))) << "no such party";

  ASSERT_TRUE(Succeeds(api().SendGuildBattleUnitSelectApi(2, 3)));
  // Choosing a party clears the mark on every other unit. The chosen party number is written to
  // all units, even to unit 1, which has no party 3.
  for (const auto& unit : player()._user_gvg_unit) {
    EXPECT_EQ(unit->is_select, unit->unit_id == 2 ? 1 : 0);
    EXPECT_EQ(unit->selected_party_id, 3);
  }
  // The same request as at the start succeeds now that the choice has moved to unit 2.
  ASSERT_TRUE(Succeeds(api().SendGuildBattlePartyDisbandApi(1, {2, 1})));
  EXPECT_TRUE(player().GetGVGParty(1).empty());
  EXPECT_TRUE(player().GetGVGPartyMember(1).empty());
  EXPECT_TRUE(StoredSkills(1, 2).empty());
  Launch();
  EXPECT_TRUE(player().GetGVGParty(1).empty()) << "after a relaunch";
}

TEST_F(ArenaPartyRoutesTest, AUnitNameIsShortAndPlain) {
  EXPECT_FALSE(Succeeds(api().SendGuildBattleUnitEditApi(7, "予備"))) << "no such unit";
  EXPECT_FALSE(Succeeds(api().SendGuildBattleUnitEditApi(3, "   "))) << "blank";
  EXPECT_FALSE(Succeeds(api().SendGuildBattleUnitEditApi(3, "あいうえおかきくけこさしすせそた"))) << "16 letters";
  // Fifteen letters are the most that is accepted. Letters are counted and not bytes, since these
  // take 45 bytes in UTF-8.
  ASSERT_TRUE(Succeeds(api().SendGuildBattleUnitEditApi(3, "あいうえおかきくけこさしすせそ")));
  EXPECT_EQ(player().Find<API::user_gvg_unit>({3})->name, "あいうえおかきくけこさしすせそ");
}

}  // namespace
}  // namespace VL
