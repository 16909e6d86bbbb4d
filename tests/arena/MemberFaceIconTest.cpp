/*
 * Checks a row of member faces: which places it shows for a given set-up and member list, and
 * which id a tap on a place reports.
 */
#include "arena/MemberFaceIcon.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "tests/support/PartsFixture.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using MemberFaceIconTest = PartsFixture;
using SlotType = MemberFaceIcon::SlotType;

/// What each shown place holds: a character id, or the frame of an empty place.
std::vector<std::string> Shown(const MemberFaceIcon& row) {
  std::vector<std::string> shown;
  for (const MemberFaceIcon::Slot& slot : row.Slots()) {
    // Inactive places are skipped, so the length of the result is the number of places on show.
    if (!slot.obj->IsActive()) continue;
    shown.push_back(slot.character_id != 0 ? std::to_string(slot.character_id) : slot.frame->GetSprite()->Name());
  }
  return shown;
}

TEST_F(MemberFaceIconTest, FillsThePlacesAfterTheMembersAsItsCallerSetItUp) {
  struct Case {
    SlotType type;
    bool fix;
    int max;
    bool addIcon;
    int extend;
    std::vector<int> members;
    std::vector<std::string> shown;
  };
  const std::string E = "empty_bg_3", B = "empty_bg_regular", A = "empty_frame_2", X = "empty_frame_3";
  // Three members in a fixed row of 7 leave 4 empty frames. An Add row shows one blank after 2
  // members and none at its maximum of 5. Extend with 4 plus 2 shows one extra frame after 4
  // members and none after 6. The last case shows that members beyond the maximum are still drawn.
  const Case cases[] = {
      {SlotType::Empty, true, 7, false, 0, {101, 102, 201}, {"101", "102", "201", E, E, E, E}},
      {SlotType::Blank, true, 5, true, 0, {}, {A, B, B, B, B}},
      {SlotType::Add, false, 5, false, 0, {101, 102}, {"101", "102", B}},
      {SlotType::Add, false, 5, false, 0, {101, 102, 201, 301, 401}, {"101", "102", "201", "301", "401"}},
      {SlotType::Extend, true, 4, false, 2, {101, 102, 201, 301}, {"101", "102", "201", "301", X}},
      {SlotType::Extend, true, 4, false, 2, {101, 102, 201, 301, 401, 501}, {"101", "102", "201", "301", "401", "501"}},
      {SlotType::Empty, false, 1, false, 0, {101, 102}, {"101", "102"}},
  };
  for (const Case& c : cases) {
    const Ref<MemberFaceIcon> row = Instantiate<MemberFaceIcon>("MemberFaceIcon", scene);
    row->Init(c.type, c.fix, c.max, c.addIcon, c.extend);
    row->UpdateMembers(c.members);
    EXPECT_EQ(Shown(*row), c.shown) << static_cast<int>(c.type) << " with " << c.members.size();
  }
}

TEST_F(MemberFaceIconTest, ATapReportsWhatThePlaceShowsNow) {
  const Ref<MemberFaceIcon> row = Instantiate<MemberFaceIcon>("MemberFaceIcon", scene);
  std::vector<int> taps;
  // The listener refers to taps, which therefore has to outlive the row's use of it.
  row->SetButton(Unowned([&](int id) { taps.push_back(id); }));
  row->Init(SlotType::Extend, true, 2, false, 1);
  row->UpdateMembers({101, 102});
  ASSERT_TRUE(row->GetSlot(102));
  EXPECT_FALSE(row->GetSlot(201));
  row->GetSlot(102)->GetComponent<EffectButton>()->Click();
  // Swapping the members puts 101 in the second place, which held 102 when it was first tapped.
  // The third place is the extension and holds nobody, so it reports 0.
  row->UpdateMembers({201, 101});
  row->Slots()[1].button->Click();
  row->Slots()[2].button->Click();
  EXPECT_EQ(taps, (std::vector<int>{102, 101, 0}));
}

}  // namespace
}  // namespace VL
