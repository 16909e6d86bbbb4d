/*
 * Checks the arena's skill slots and the row that holds four of them. UpdateSkill puts a skill
 * into a slot and draws it; Standby then takes the current ST, locks, cooldowns and ailment rate
 * and decides whether the slot may be used. The tests read the outcome from the row's methods and
 * from the text and image nodes below each slot's button. Until Standby has run, a filled slot is
 * not enabled.
 */
#include "arena/skill/GvgSkillSlot.h"
#include "arena/skill/PartsGvgSkillSlots.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "tests/scenes/arena/SampleSkill.h"
#include "tests/support/PartsFixture.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using Entry = GvgSkillSlot::Entry;

// A front skill that costs 20 ST and may be used twice at level 1, and a guardian's skill without a limit.
constexpr int FRONT_SKILL = 10221;
constexpr int GUARDIAN_SKILL = 990101;

class GvgSkillSlotTest : public PartsFixture {
 protected:
  // Reset comes before any skill is set, and it also clears a row that has been used, as
  // DrawsEachKindOfSkill does near its end.
  Ref<PartsGvgSkillSlots> Row() {
    const Ref<PartsGvgSkillSlots> row = PartsGvgSkillSlots::Create(scene);
    row->Reset();
    return row;
  }

  // The id is a path below the slot's button node, and the node must exist there with a Text.
  static std::string TextOf(const GvgSkillSlot& slot, std::string_view id) {
    return slot.GetNode().Find(std::string("button/") + std::string(id))->GetComponent<Text>()->GetText();
  }
  static bool Shown(const GvgSkillSlot& slot, std::string_view id) {
    return slot.GetNode().Find(std::string("button/") + std::string(id))->IsActive();
  }
};

TEST_F(GvgSkillSlotTest, DecidesWhetherASkillMayBeUsedNow) {
  struct Case {
    const char* what;
    ESkillUseful kind;
    int useCount;
    int realSt;
    int stRate;
    bool isLock;
    bool guardianWaits;
    float cooldown;
    float recast;
    bool enabled;
    std::string cost;
  };
  // Each refusal changes one condition. An ailment rate of 99 leaves the cost at 20, while 100
  // doubles it to 40, so 39 ST is too little and 40 is enough. The waiting guardian blocks its own
  // skill and not a unit's.
  const Case cases[] = {
      {"enough ST", ESkillUseful::GVG, 0, 20, 0, false, false, 0, 0, true, "20"},
      {"too little ST", ESkillUseful::GVG, 0, 19, 0, false, false, 0, 0, false, "20"},
      {"every use spent", ESkillUseful::GVG, 2, 100, 0, false, false, 0, 0, false, "20"},
      {"one use left", ESkillUseful::GVG, 1, 100, 0, false, false, 0, 0, true, "20"},
      {"skills locked", ESkillUseful::GVG, 0, 100, 0, true, false, 0, 0, false, "20"},
      {"an ailment short of double", ESkillUseful::GVG, 0, 20, 99, false, false, 0, 0, true, "20"},
      {"a doubling ailment", ESkillUseful::GVG, 0, 39, 100, false, false, 0, 0, false, "40"},
      {"a doubling ailment, paid", ESkillUseful::GVG, 0, 40, 100, false, false, 0, 0, true, "40"},
      {"cooling down", ESkillUseful::GVG, 0, 100, 0, false, false, 3, 0, false, "20"},
      {"recasting", ESkillUseful::GVG, 0, 100, 0, false, false, 0, 4, false, "20"},
      {"a unit's skill while the guardian waits", ESkillUseful::GVG, 0, 100, 0, false, true, 0, 0, true, "20"},
      {"the guardian waits", ESkillUseful::GUARDIAN, 0, 100, 0, false, true, 0, 0, false, "30"},
      {"no limit for the guardian", ESkillUseful::GUARDIAN, 99, 30, 0, false, false, 0, 0, true, "30"},
  };
  for (const Case& c : cases) {
    const Ref<PartsGvgSkillSlots> row = Row();
    const bool guardian = c.kind == ESkillUseful::GUARDIAN;
    // The last argument 0 leaves the skill's own cost in force; DrawsEachKindOfSkill passes 45
    // there and sees 45 drawn.
    const Entry entry = SampleSkill(guardian ? GUARDIAN_SKILL : FRONT_SKILL, 1, c.useCount, guardian ? 1 : 1401, 0);
    row->UpdateSkill(c.kind, 0, entry, {});
    EXPECT_FALSE(row->IsEnable(0)) << c.what << ": before any standby";
    // Both maps are keyed by skill id: the first holds the full recast time, the second what is
    // left of it.
    const std::map<int, float> recast{{entry.skillID, 10}}, nowRecast{{entry.skillID, c.recast}};
    // The 5 is the length of the whole cooldown and the argument after it the time left, so the
    // cooling case has 3 of 5 to go.
    row->Standby(c.realSt, c.isLock, 5, c.cooldown, recast, nowRecast, c.guardianWaits, c.stRate);
    EXPECT_EQ(row->IsEnable(0), c.enabled) << c.what;
    // After Standby a guardian's slot shows its cost here, 30, although the same text holds its
    // level when the skill has just been set.
    EXPECT_EQ(TextOf(*row->Slots()[0], "stText"), c.cost) << c.what;
  }
}

TEST_F(GvgSkillSlotTest, DrawsEachKindOfSkill) {
  const Ref<PartsGvgSkillSlots> row = Row();
  row->UpdateGvGActiveSkill(ESkillUseful::GVG, 0, SampleSkill(FRONT_SKILL, 1, 1, 1401, 45), {});
  row->UpdateSkill(ESkillUseful::GUARDIAN, 1, SampleSkill(GUARDIAN_SKILL, 3, 0, 1, 0), {});
  row->UpdateSkill(ESkillUseful::PASSIVE, 2, SampleSkill(140131, 3, 0, 1401, 0), {});
  const GvgSkillSlot &active = *row->Slots()[0], &guardian = *row->Slots()[1], &passive = *row->Slots()[2];

  // The battle server's cost, and one of two uses left.
  EXPECT_EQ(TextOf(active, "stText"), "45");
  EXPECT_EQ(TextOf(active, "stTitle"), "ST");
  EXPECT_EQ(TextOf(active, "skillCount"), "1");
  EXPECT_TRUE(Shown(active, "icon"));
  // A guardian shows its level, and never runs out.
  EXPECT_EQ(TextOf(guardian, "stText"), "3");
  EXPECT_EQ(TextOf(guardian, "stTitle"), "LV");
  EXPECT_EQ(TextOf(guardian, "skillCount"), "∞");
  // The text shows the level, so the cost at level 3 is read through UseST.
  EXPECT_EQ(guardian.UseST(), 35);
  // A passive skill has neither kind nor cost.
  EXPECT_EQ(TextOf(passive, "stText"), "Lv3");
  EXPECT_FALSE(Shown(passive, "stTitle"));
  EXPECT_FALSE(Shown(passive, "icon"));
  EXPECT_EQ(TextOf(passive, "skillCount"), "");
  // No skill was set for the fourth slot, so it stays hidden.
  EXPECT_FALSE(row->Slots()[3]->GetNode().IsActive());

  // A skill without its level leaves the slot hidden.
  row->Reset();
  row->UpdateSkill(ESkillUseful::GVG, 0, SampleSkill(FRONT_SKILL, 9, 0, 1401, 0), {});
  EXPECT_FALSE(row->Slots()[0]->GetNode().IsActive());
}

TEST_F(GvgSkillSlotTest, ARowFindsItsSkillsAndCountsTheirUses) {
  const Ref<PartsGvgSkillSlots> row = Row();
  // Row() has already reset the row; a second Reset must still leave four slots.
  row->Reset();
  ASSERT_EQ(row->Slots().size(), 4u);
  EXPECT_EQ(row->Slots()[3]->GetNode().Name(), "Slot3");

  std::vector<std::pair<int, int>> taps;
  const Action<GvgSkillSlot&, int> tap =
      Unowned([&](GvgSkillSlot& slot, int st) { taps.emplace_back(slot.CharacterID(), st); });
  row->UpdateSkill(ESkillUseful::GVG, 0, SampleSkill(FRONT_SKILL, 1, 0, 1401, 0), tap);
  // The same skill as in the first slot but for another character, so a lookup needs both ids to
  // tell them apart.
  row->UpdateSkill(ESkillUseful::GVG, 1, SampleSkill(FRONT_SKILL, 1, 0, 1101, 0), tap);
  row->UpdateSkill(ESkillUseful::GVG, 2, SampleSkill(140121, 1, 0, 1101, 0), {});

  EXPECT_EQ(row->IsSkillExist(1101, FRONT_SKILL), row->Slots()[1]);
  EXPECT_FALSE(row->IsSkillExist(1201, FRONT_SKILL));
  // Asked by skill alone, the row returns the slots of both characters.
  EXPECT_EQ(row->IsSkillExists(FRONT_SKILL).size(), 2u);

  // The number is the total of uses so far: 2 of 2 leaves 0 on the second slot. Character 1201 has
  // no slot, so the next call changes nothing.
  row->UseCount(1101, FRONT_SKILL, 2);
  row->UseCount(1201, FRONT_SKILL, 2);
  EXPECT_EQ(TextOf(*row->Slots()[0], "skillCount"), "2");
  EXPECT_EQ(TextOf(*row->Slots()[1], "skillCount"), "0");
  row->Standby(100, false, 0, 0, {}, {}, false, 0);
  EXPECT_TRUE(row->IsEnable(0));
  EXPECT_FALSE(row->IsEnable(1));

  // The slot is not enabled, as its uses are spent, yet a tap still reaches the listener with the
  // slot and its cost of 20.
  row->Slots()[1]->GetNode().Find("button")->GetComponent<EffectButton>()->Click();
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1101, 20}}));
  // A slot without a listener lets touches through.
  EXPECT_FALSE(row->Slots()[2]->GetNode().Find("button")->BlocksTouches());

  row->SetEmptySlot(true, false);
  const Node& marker = *row->GetNode().Find("row/emptySlot");
  EXPECT_TRUE(marker.IsActive());
  // The marker is the last of its siblings, behind the slots in order, and the second argument
  // false keeps its first child hidden.
  EXPECT_EQ(marker.SiblingIndex(), marker.Parent()->ChildCount() - 1);
  EXPECT_FALSE(marker.Child(0).IsActive());
}

TEST_F(GvgSkillSlotTest, DarkeningCoversTheWholeSlot) {
  const Ref<PartsGvgSkillSlots> row = Row();
  row->UpdateSkill(ESkillUseful::GVG, 0, SampleSkill(FRONT_SKILL, 1, 0, 1401, 0), {});
  // With 5 of 10 left on the cooldown the mask covers half of the slot.
  row->Standby(100, false, 10, 5, {}, {}, false, 0);
  const Ref<Image> mask = row->Slots()[0]->GetNode().Find("button/Mask")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(mask->FillAmount(), 0.5f);
  row->SetDark(0, true);
  // A frame passes before the check, so the update must not shrink the mask back to the cooldown's
  // share while the slot is dark.
  Step();
  EXPECT_FLOAT_EQ(mask->FillAmount(), 1);
  EXPECT_TRUE(mask->GetNode().IsActive());
  row->SetDark(0, false);
  EXPECT_FALSE(mask->GetNode().IsActive());
}

}  // namespace
}  // namespace VL
