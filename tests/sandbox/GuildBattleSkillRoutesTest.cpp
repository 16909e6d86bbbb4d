/*
 * Checks which active and passive skills a guild battle party may be given, and that the choice
 * lasts. Skills and their holders travel as two lists of equal length, where the entries at the
 * same place belong together. Active skills are counted by different skill, passive ones by entry,
 * so the same kind of list can be fine for one and too long for the other. Refused requests are
 * followed by a look at the stored choice, which must not have moved.
 */
#include <set>

#include "base/DictionaryExtension.h"
#include "tests/support/ApiFixture.h"

namespace VL {
namespace {

// The veteran's first unit: party 1 stands in front with 1401 and 1101 under a leader who allows four active and
// three passive skills; party 2 stands behind.
class GuildBattleSkillRoutes : public ApiFixture {
 protected:
  // Reads the choice from the game's own player data as pairs of skill and holder, in stored
  // order, so a test can compare the whole list at once.
  std::vector<std::pair<int, int>> StoredActive(int partyId = 1) {
    std::vector<std::pair<int, int>> skills;
    for (const auto& skill : player().GetGVGPartyActiveSkill(1, partyId)) {
      skills.emplace_back(skill->skill_id, skill->character_id);
    }
    return skills;
  }
  // skills[i] is brought by characters[i].
  Json SetActive(const std::vector<int>& skills, const std::vector<int>& characters, int partyId = 1) {
    return Ask(api().SendGuildBattlePartySetActiveSkillApi(1, partyId, skills, characters));
  }
};

TEST_F(GuildBattleSkillRoutes, APartyKeepsTheActiveSkillsOfItsSideThatItsMembersBring) {
  using Skills = std::vector<std::pair<int, int>>;
  // Kept from the start, to show at the end that no change to party 1 touched party 2.
  const Skills party2 = StoredActive(2);
  // The same skill may come from two members, as 140121 does here; only the same pair twice is
  // refused.
  ASSERT_TRUE(SetActive({150121, 140121, 140121}, {1101, 1401, 1101}).is_object());
  const Skills chosen{{150121, 1101}, {140121, 1401}, {140121, 1101}};
  EXPECT_EQ(StoredActive(), chosen);

  // Each case breaks one rule, named by its text, which is printed on failure.
  struct Refused {
    const char* why;
    std::vector<int> skills, characters;
  };
  const Refused refused[] = {
      {"a skill of the back row", {30121}, {1101}},
      {"a character of another party", {120121}, {1201}},
      {"a skill that the member has not learnt", {70121}, {1401}},
      {"five skills where four are allowed", {140121, 40121, 10221, 150121, 20121}, {1401, 1401, 1401, 1101, 1101}},
      {"the same pair twice", {40121, 40121}, {1401, 1401}},
      {"lists of two lengths", {40121, 10221}, {1401}},
  };
  for (const Refused& c : refused) {
    EXPECT_TRUE(SetActive(c.skills, c.characters).is_null()) << c.why;
    // A refusal must leave the earlier choice complete, not cut down to the entries that were
    // valid.
    EXPECT_EQ(StoredActive(), chosen) << c.why;
  }
  EXPECT_TRUE(Ask(api().SendGuildBattlePartySetActiveSkillApi(1, 3, {}, {})).is_null()) << "a party not made";
  // Four places hold five entries when one skill comes from two members.
  ASSERT_TRUE(SetActive({140121, 140121, 40121, 10221, 150121}, {1401, 1101, 1401, 1401, 1101}).is_object());

  Launch();
  EXPECT_EQ(StoredActive().size(), 5u);
  // Empty lists are a valid request and clear the choice; the launch afterwards shows that the
  // empty choice is saved too.
  ASSERT_TRUE(SetActive({}, {}).is_object());
  EXPECT_TRUE(StoredActive().empty());
  Launch();
  EXPECT_TRUE(StoredActive().empty());
  EXPECT_EQ(StoredActive(2), party2);
}

TEST_F(GuildBattleSkillRoutes, PassiveSkillsCountOnePlaceForEachMember) {
  const auto set = [&](const std::vector<int>& skills, const std::vector<int>& characters) {
    return Ask(api().SendGuildBattlePartySetPassiveSkillApi(1, 1, skills, characters));
  };
  EXPECT_TRUE(set({110131, 140131, 150131, 150131}, {1101, 1401, 1401, 1101}).is_null()) << "1101 lacks 150131";
  // Three different skills but four entries, as 140131 comes from two members. For active skills
  // that would be three places; here it is four, one more than the leader allows.
  EXPECT_TRUE(set({110131, 140131, 150131, 140131}, {1101, 1401, 1401, 1101}).is_null()) << "four of three";
  ASSERT_TRUE(set({150131, 110131, 140131}, {1401, 1101, 1401}).is_object());
  const auto stored = player().GetGVGPartyPassiveSkill(1, 1);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0]->skill_id, 150131);
  // Slots are numbered from 1 in the order sent, so the third entry has slot 3.
  EXPECT_EQ(stored[2]->slot_no, 3);
}

TEST_F(GuildBattleSkillRoutes, TheAutomaticChoiceOnlyProposes) {
  const auto before = StoredActive();
  const Json attack = Ask(api().SendGuildBattlePartySetActiveSkillAutoApi(1, 1, 2));
  ASSERT_TRUE(attack.is_object());
  const auto skills = SafeLoad<std::vector<int>>(attack, "active_skill_ids");
  const auto holders = SafeLoad<std::vector<int>>(attack, "active_skill_character_ids");
  ASSERT_EQ(skills.size(), holders.size());
  // The set removes repeated skills. With 140121 named twice, four different skills make at least
  // five entries. The round brackets matter: curly ones would build a set of the two iterators.
  EXPECT_EQ(std::set(skills.begin(), skills.end()).size(), 4u) << "as many skills as the leader allows";
  EXPECT_EQ(std::count(skills.begin(), skills.end(), 140121), 2) << "with both members who bring it";
  EXPECT_EQ(StoredActive(), before);
  // What it proposes can be saved as it is.
  EXPECT_TRUE(SetActive(skills, holders).is_object());

  const Json passive = Ask(api().SendGuildBattlePartySetPassiveSkillAutoApi(1, 2, 1));
  EXPECT_EQ(SafeLoad<JsonList>(passive, "passive_skill_ids")->size(), 3u) << "every passive skill of party 2";
  // The last argument picks the kind of choice, and 5 is not one that the server knows.
  EXPECT_TRUE(Ask(api().SendGuildBattlePartySetActiveSkillAutoApi(1, 1, 5)).is_null());
}

}  // namespace
}  // namespace VL
