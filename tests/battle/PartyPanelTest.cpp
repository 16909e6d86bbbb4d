/*
 * Drives the party panel by clicking its cards and checks the resulting rows, the greyed cards and
 * the places reported to the sort callback. The fixture owns six members and also serves as the
 * panel's source of battle status when an item is to be used. BeginSwap must come before any tap,
 * because it fills the rows and turns the cards into swap buttons. One test needs no panel and
 * reads the status entries of a member directly.
 */
#include <gtest/gtest.h>

#include "battle/party/QuestCharaSelectBase.h"
#include "battle/party/StatusEntry.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "player/combat/Combatants.h"
#include "player/combat/QuestCharacterParam.h"
#include "tests/support/PartsFixture.h"

namespace VL {
namespace {

using Ids = std::vector<int>;

/// Members 1 to 4 in the front row, 5 and 6 in the back row.
class PartyPanelTest : public PartsFixture, public Combatants {
 protected:
  PartyPanelTest() {
    for (const int characterId : {102, 101, 201, 301, 401, 501}) {
      // Taken before the push, so ids run from 1 to 6 and a member always sits at index id - 1,
      // which GetBattleStatus relies on.
      const int id = static_cast<int>(members.size()) + 1;
      members.push_back(std::make_shared<QuestCharacterParam>(id, QuestPlayerParam(characterId, {}, {})));
      members.back()->SetSlot(PartySlot::Category(id), PartySlot::SlotNo(id));
    }
  }

  const QuestCharacterParam* GetBattleStatus(int id) const override { return members.at(id - 1).get(); }

  void BeginSwap() {
    const auto sort = [this](int a, int b, int c, int d) { sorts.push_back({a, b, c, d}); };
    panel.Init(Unowned(sort), {members.begin(), members.begin() + 4}, {members.begin() + 4, members.end()});
    panel.OpenVerticalSubWindow();
    panel.SetPartyChangeCharacterButton();
  }

  void Tap(int id) { panel.FindCard(id)->GetNode().GetComponent<Button>()->Click(); }

  Ids Row(bool isMain) const {
    Ids ids;
    for (const auto& card : panel.GetCards(isMain)) ids.push_back(card->_partyId);
    return ids;
  }

  Ids Greyed() const {
    Ids ids;
    // Goes by member id and not by row, so the result keeps its order after a swap.
    for (const auto& member : members) {
      if (panel.FindCard(member->ID)->GetNode().Find("colorMask")->IsActive()) ids.push_back(member->ID);
    }
    return ids;
  }

  Roster members;
  std::vector<Ids> sorts;
  QuestCharaSelectBase& panel = Build<QuestCharaSelectBase>("<QuestCharaSelectBase/>");
};

TEST_F(PartyPanelTest, SwapsReportThePlacesAsTheyWere) {
  BeginSwap();
  // Taps 1 and 3 swap the front row to 3, 2, 1, 4, and taps 4 and 2 make it 3, 4, 1, 2. The next
  // two taps pick 2 and drop it. Taps 6 and 1 then cross the rows. Each report gives category and
  // slot of the second card tapped, then of the first, before the move: 6 in back slot 2 and 1 in
  // front slot 3 give {1, 3, 2, 2}.
  for (const int id : {1, 3, 4, 2, 2, 2, 6, 1}) Tap(id);
  EXPECT_EQ(Row(true), (Ids{3, 4, 6, 2}));
  EXPECT_EQ(Row(false), (Ids{5, 1}));
  EXPECT_EQ(sorts, (std::vector<Ids>{{1, 3, 1, 1}, {1, 2, 1, 4}, {1, 3, 2, 2}}));
  EXPECT_TRUE(panel.GetSelectMainCharacter().empty());
}

TEST_F(PartyPanelTest, TheFallenOnlyLeaveForALivingSubMemberAndGuestsStay) {
  members[1]->SetHP(0);
  members[5]->SetHP(0);
  members[3]->_player->IS_GUEST = true;
  BeginSwap();
  // Fallen member 2 can still be picked, since a living member waits in the back row.
  EXPECT_EQ(Greyed(), (Ids{4, 6}));
  Tap(1);
  EXPECT_EQ(Greyed(), (Ids{2, 4, 6}));
  Tap(1);
  Tap(2);
  EXPECT_EQ(Greyed(), (Ids{1, 3, 4, 6}));
  // Only 5 was left to choose. Once the swap puts 2 in the back row, it is greyed like the fallen
  // 6.
  Tap(5);
  EXPECT_EQ(Row(true), (Ids{1, 5, 3, 4}));
  EXPECT_EQ(Greyed(), (Ids{2, 4, 6}));
}

TEST_F(PartyPanelTest, AnItemFindsTheWoundedMemberAfterASwap) {
  members[0]->SetHP(1);
  BeginSwap();
  Tap(1);
  Tap(3);
  // Member 1 now stands in slot 3, and its card must still be the open one: the mask follows the
  // member, not the place.
  panel.SetItemTarget(20101, this);
  EXPECT_EQ(Greyed(), (Ids{2, 3, 4, 5, 6}));
}

TEST_F(PartyPanelTest, DebuffsAreToldFromBuffsInTheOrderOfTheirArrival) {
  using enum StatusEntry::Kind;
  QuestCharacterParam& member = *members[0];
  // Both calls go through Buff with the same amount, so only the skill type can tell the debuff
  // from the buff.
  member.Buff(ToInt(ESkillType::DEFENSE_DEBUFF), ToInt(EEffectElement::PHYSICAL_STATUS), 20, 2);
  member.AilmentLoad(101, 2);
  member.Buff(ToInt(ESkillType::ATTACK_BUFF), ToInt(EEffectElement::PHYSICAL_STATUS), 20, 2);
  std::vector<StatusEntry::Kind> kinds;
  for (const StatusEntry& entry : StatusEntry::AllOf(member)) kinds.push_back(entry.kind);
  EXPECT_EQ(kinds, (std::vector{Debuff, Ailment, Buff}));
}

}  // namespace
}  // namespace VL
