/*
 * Checks the label tables of the guild settings and the button group that lets a player choose
 * from them. The fixture binds one group to an instantiated layout, and Build fills it with the
 * four mood choices. Clicks then go through the real buttons, Looks turns the state of all buttons
 * into a short string, and the group's callback adds each report to heard.
 */
#include <gmock/gmock.h>

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "tests/support/EngineFixture.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GuildInfoType = GuildTopUtils::GuildInfoType;

TEST(GuildTopUtilsLabels, EachKindGivesItsTableInTheOrderOfTheButtons) {
  EXPECT_THAT(GuildTopUtils::GuildInfoName(GuildInfoType::NONE), IsEmpty());
  // A value outside the enum gives an empty table, just as NONE does.
  EXPECT_THAT(GuildTopUtils::GuildInfoName(static_cast<GuildInfoType>(9)), IsEmpty());
  const auto experience = GuildTopUtils::GuildInfoName(GuildInfoType::EXPERIENCE);
  EXPECT_FALSE(experience.contains(0));
  EXPECT_EQ(experience.begin()->second, "初心者歓迎");
  EXPECT_EQ(GuildTopUtils::GuildInfoName(GuildInfoType::LOGIN_TYPE).size(), 6);
  EXPECT_EQ(GuildTopUtils::LabelOf(GuildInfoType::MOOD, 4), "無言OK");
  EXPECT_EQ(GuildTopUtils::LabelOf(GuildInfoType::AUTO_JOIN, 1), "あり");
  // An id that the table lacks gives an empty label.
  EXPECT_EQ(GuildTopUtils::LabelOf(GuildInfoType::ROLE, 7), "");
  EXPECT_EQ(GuildTopUtils::TYPE_NAME.at(GuildInfoType::ROLE), "募集中の役割");
}

class SelectButtonGroup : public EngineFixture {
 protected:
  SelectButtonGroup() {
    // The resources have to be there before the layout is instantiated and bound.
    UseResources();
    group.Bind(Instantiate("GuildSelectButtonGroup", scene), scene);
  }

  void Build(std::vector<int> selected, bool multiple) {
    // The callback is passed as Unowned and captures this, so the fixture has to outlive its use;
    // the group is a member of the same fixture.
    group.Init("雰囲気", GuildInfoType::MOOD, {0, 1, 2, 3}, selected,
               Unowned([this](bool isSelect, int index, int id) { heard.push_back({isSelect, index, id}); }), multiple);
  }
  /// For each button: 's' selected, '-' not; upper case while it can be pressed.
  std::string Looks() const {
    // One character per button in list order; '+' serves as the upper case of '-'.
    std::string looks;
    for (const Ref<EffectButton>& button : group.buttonList) {
      const bool selected = GuildTopUtils::SelectButtonGroup::IsSelected(*button);
      looks += button->IsInteractable() ? (selected ? 'S' : '+') : (selected ? 's' : '-');
    }
    return looks;
  }
  void Click(int index) { group.buttonList.at(index)->Click(); }

  struct Heard {
    bool isSelect;
    int index, id;
    // ElementsAre compares the reports with this operator.
    bool operator==(const Heard&) const = default;
  };
  GuildTopUtils::SelectButtonGroup group;
  std::vector<Heard> heard;
};

TEST_F(SelectButtonGroup, BuildsOneLabelledButtonPerIdAndHidesItsTemplate) {
  Build({2}, false);
  EXPECT_EQ(group.groupTitleText->GetText(), "雰囲気");
  ASSERT_EQ(group.buttonList.size(), 4);
  EXPECT_EQ(group.buttonList[1]->ButtonText()->GetText(), "まったり");
  EXPECT_FALSE(group.buttonBase->IsActive());
  EXPECT_EQ(Looks(), "++s+");

  // A second build replaces the buttons of the first.
  group.Init("-", {{5, "A"}, {6, "B"}}, {6, 5}, {}, {}, true);
  Step();
  ASSERT_EQ(group.buttonList.size(), 2);
  // The list {6, 5} sets the order of the buttons, not the order of the label table, so "B" comes
  // first.
  EXPECT_EQ(group.buttonList[0]->ButtonText()->GetText(), "B");
  EXPECT_EQ(Looks(), "++");
  // The three children are the two new buttons and the hidden template, so none of the four old
  // buttons is left.
  EXPECT_EQ(group.buttonBase->GetNode().Parent()->ChildCount(), 3);
}

TEST_F(SelectButtonGroup, SingleChoiceMovesTheSelectionAndLocksIt) {
  Build({}, false);
  EXPECT_EQ(Looks(), "++++");
  // The chosen button is locked, so a single choice can't be clicked away. Choosing 3 later frees
  // 1 without a report of its own, which is why heard holds two entries, both with isSelect true.
  Click(1);
  EXPECT_EQ(Looks(), "+s++");
  Click(3);
  EXPECT_EQ(Looks(), "+++s");
  EXPECT_THAT(heard, ElementsAre(Heard{true, 1, 1}, Heard{true, 3, 3}));
}

TEST_F(SelectButtonGroup, MultipleChoiceNeverLosesItsLastSelection) {
  struct Case {
    std::vector<int> selected;
    std::vector<int> clicks;
    std::string looks;
  };
  // A lone selection is locked, and a second one unlocks both. From {0}, clicking 2 gives "S+S+",
  // and clicking 0 then leaves 2 alone and locked as "++s+". With nothing selected no button is
  // locked.
  for (const Case& c : std::vector<Case>{{{}, {}, "++++"},
                                         {{0}, {}, "s+++"},
                                         {{0}, {2}, "S+S+"},
                                         {{0}, {2, 0}, "++s+"},
                                         {{0, 1}, {}, "SS++"},
                                         {{0}, {1, 2, 1}, "S+S+"}}) {
    // Each case builds the group again, so no selection carries over from the case before.
    Build(c.selected, true);
    for (int index : c.clicks) Click(index);
    EXPECT_EQ(Looks(), c.looks) << testing::PrintToString(c.clicks);
  }
}

}  // namespace
}  // namespace VL
