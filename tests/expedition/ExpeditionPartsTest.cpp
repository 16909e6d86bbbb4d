/*
 * Checks four parts of the expedition screens against small master tables written into each test:
 * a map square, the confirmation dialog, the list of returned rewards and an address row. Each
 * test creates the real part, feeds it through its public methods and then looks up child nodes by
 * name to see what is shown. Several tests use one part twice, since what an earlier call left
 * behind must not show through.
 */
#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "expedition/dispatch/PartsExpeditionConfirm.h"
#include "expedition/dispatch/PopupExpeditionInfo.h"
#include "expedition/map/PartsExpeditionMapSlot.h"
#include "expedition/top/PartsExpeditionAddress.h"
#include "tests/support/MasterRows.h"
#include "tests/support/PartsFixture.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

using ExpeditionPartsTest = PartsFixture;

TEST_F(ExpeditionPartsTest, ASquareShowsItsKindAndOpensOnlyWhenThePlayerHasOpenedIt) {
  // Each effect_id equals its row's id, so the pattern ids in the cases can be read as kinds. Row
  // 25 is the only one with an effect_value, and the case that leads with it is the only one to
  // show the species.
  SetRows(master, DBNames::m_expedition_square_pattern, R"({"columns": ["id", "effect_id", "effect_value"],
      "rows": [[1, 1, 0], [2, 2, 0], [11, 11, 0], [25, 25, 150], [51, 51, 0], [90, 90, 0]]})");
  struct Case {
    std::vector<std::string> patterns;
    bool isStart;
    bool showsKind;
    bool showsSpecies;
    bool opens;
  };
  const Case cases[] = {
      {{"11"}, false, true, false, true},   {{"25", "11"}, false, true, true, true},
      {{"51"}, false, true, false, true},   {{"1"}, false, true, false, false},  // closed: drawn, but not to be entered
      {{"2"}, false, false, false, false},                                       // not released yet: blank
      {{"90"}, false, false, false, false},  // a kind this client has no picture for
      {{}, false, false, false, false},      // not opened by the player
      {{}, true, false, false, false},       // the start shows its mark all the same
      {{"11"}, true, false, false, true},    // and no kind of its own
  };
  for (const Case& c : cases) {
    const Ref<PartsExpeditionMapSlot> square = PartsExpeditionMapSlot::Create(scene);
    square->Init(2, 3);
    int taps = 0;
    // The square stands at (2, 3). A start at x 2 falls on it, while x 1 puts the start beside it
    // in the same row.
    const int start = c.isStart ? 2 : 1;
    square->SetInfo(c.patterns, start, 3, 40, Unowned([&](int x, int y) {
                      // Packs both coordinates into one number, so 23 means x 2 and y 3, and
                      // swapped arguments would give 32.
                      EXPECT_EQ(x * 10 + y, 23);
                      ++taps;
                    }));
    Node& node = square->GetNode();
    // The click is sent in every case. A closed square is thus shown to ignore it, by the count
    // staying at 0.
    node.Find("button")->GetComponent<EffectButton>()->Click();
    const std::string label = c.patterns.empty() ? "none" : c.patterns.front();
    // The image stays in place and is hidden by an alpha of 0, whereas the other two marks are
    // switched on and off as nodes.
    EXPECT_EQ(node.Find("image")->GetComponent<Image>()->GetColor().a > 0, c.showsKind) << label;
    EXPECT_EQ(node.Find("pattern")->IsActive(), c.showsSpecies) << label;
    EXPECT_EQ(node.Find("goal")->IsActive(), c.isStart) << label;
    EXPECT_EQ(taps, c.opens ? 1 : 0) << label << (c.isStart ? " at the start" : "");
  }
}

TEST_F(ExpeditionPartsTest, ASquareWithoutItsInfoLeavesNoConfirmationToPlay) {
  SetRows(master, DBNames::m_expedition_square_info, R"([{"id": 5, "term": "4", "difficulty_disp": 2}])");
  PopupHelpWindow::SetAlreadyRead(TUTORIAL_PAGE::EXPEDITION_SELECT);
  const Ref<PartsExpeditionConfirm> confirm = Instantiate<PartsExpeditionConfirm>("PartsExpeditionConfirm", scene);
  confirm->Open(40, {}, 5, Unowned([](int) {}));
  // The dialog must be open at this point, or finding it closed after the second call would prove
  // nothing. Only square 5 has a row, so asking for 6 has to close what 5 had opened.
  ASSERT_TRUE(confirm->GetNode().IsActive());
  confirm->Open(40, {}, 6, Unowned([](int) {}));
  EXPECT_FALSE(confirm->GetNode().IsActive()) << "its play button would send the square before";
}

TEST_F(ExpeditionPartsTest, TheReturnListShowsEachIdOnceWhateverItsKind) {
  // Both stones point to chapter 6101. They are listed under the chapter's id and not their own,
  // so 7 and 8 become one entry.
  SetRows(master, DBNames::m_quest_memory_stone_control,
          R"([{"id": 7, "no": 1, "quest_chapter_id": 6101}, {"id": 8, "no": 1, "quest_chapter_id": 6101}])");
  const auto reward = [](int type, int id) {
    StructExpeditionReturnReward row;
    row.resource_type = type;
    row.resource_id = id;
    row.amount = 1;
    return row;
  };
  // An item 10101, a material with the same id, two memory stones of one chapter, a reward of nothing and a material.
  const StructExpeditionReturnReward rows[] = {reward(1, 10101), reward(11, 10101), reward(17, 7),
                                               reward(17, 8),    reward(11, 0),     reward(11, 201)};
  Rows<StructExpeditionReturnReward> rewards;
  // The list takes the addresses of the array's elements, so the loop variable must be a reference
  // and the array must outlive the list.
  for (const auto& row : rows) rewards.push_back(&row);

  const Ref<PopupExpeditionInfo> popup = Instantiate<PopupExpeditionInfo>("PopupExpeditionInfo", scene);
  EXPECT_TRUE(popup->CreateDropItemView(rewards));
  const Node& items = *popup->GetNode().Find("items");
  int shown = 0;
  // Only active children count, because the container may also hold hidden ones.
  for (int i = 0; i < items.ChildCount(); ++i) shown += items.Child(i).IsActive() ? 1 : 0;
  // 10101, chapter 6101 and 201.
  EXPECT_EQ(shown, 3);

  // An empty list returns false and hides the entries of the call before, while their nodes stay
  // in the container.
  EXPECT_FALSE(popup->CreateDropItemView({}));
  EXPECT_FALSE(items.Child(0).IsActive());
}

TEST_F(ExpeditionPartsTest, RowsTakeSuccessiveBandsOfTheirPictureAndGoRoundAfterTheTenth) {
  const Ref<PartsExpeditionAddress> row = PartsExpeditionAddress::Create(scene);
  const Image& band = *row->GetNode().Find("band")->GetComponent<Image>();
  float first = 0;
  // Index 0 has a band to itself. From 1 on, the band is (index - 1) % 10 + 1, so 10 gives 10, 11
  // gives 1 again and 21 gives 1. Index 0 must come first, as the other rows are measured from its
  // y.
  for (const auto [index, expected] : {std::pair{0, 0}, {1, 1}, {10, 10}, {11, 1}, {20, 10}, {21, 1}}) {
    row->Init(index, 1, Unowned([](int) {}));
    const Sprite::Region region = band.GetSprite()->GetRegion();
    if (index == 0) first = region.y;
    // Bands follow one another towards smaller y, each a region's height below the last, so index
    // 10 lies ten heights under index 0.
    EXPECT_FLOAT_EQ(first - region.y, static_cast<float>(expected) * region.height) << "row " << index;
    EXPECT_FLOAT_EQ(region.x, 100) << "row " << index;
  }
}

}  // namespace
}  // namespace VL
