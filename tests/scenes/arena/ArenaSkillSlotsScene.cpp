/*
 * Builds five skill rows under one node as soon as the master tables are loaded. Fill makes each
 * row with Add, gives it sample entries slot by slot and then applies the state that sets its look
 * apart. The first three rows share the unit array, so their differences come from the calls and
 * not from the skills.
 */
#include "arena/skill/PartsGvgSkillSlots.h"
#include "engine/Ui.h"
#include "master/DBManager.h"
#include "tests/scenes/arena/SampleSkill.h"

namespace VL {
namespace {

/// Skill rows in each of their looks: a unit's skills as the editor shows them, the same in a battle with a cool-down,
/// a recast and a spent skill, a guardian's, and passive ones.
class ArenaSkillSlotsScene : public Component {
  void Bind(Binder& children) override { children(_rows, "rows"); }

  void Start() override {
    DBManager::Inst().Load({DBNames::m_character, DBNames::m_skill_gvg, DBNames::m_skill_gvg_lv, DBNames::m_guardian},
                           {this, &ArenaSkillSlotsScene::Fill});
  }

  void Fill() {
    using Entry = GvgSkillSlot::Entry;
    const Entry unit[] = {SampleSkill(140121, 2, 0, 1401, 20), SampleSkill(40121, 4, 1, 1401, 25),
                          SampleSkill(150121, 3, 3, 1101, 20), SampleSkill(20121, 1, 0, 1101, 20)};
    const Ref<PartsGvgSkillSlots> editor = Add();
    // Stops at three of the four entries, leaving the last slot without a skill before
    // SetEmptySlot is called.
    for (int i = 0; i < 3; ++i) editor->UpdateSkill(ESkillUseful::GVG, i, unit[i], {});
    editor->SetEmptySlot(true, true);

    const Ref<PartsGvgSkillSlots> battle = Add();
    for (int i = 0; i < 4; ++i) battle->UpdateGvGActiveSkill(ESkillUseful::GVG, i, unit[i], {});
    // Both lists name skill 20121, the fourth entry of unit, so their values concern that slot
    // alone.
    battle->Standby(60, false, 10, 0, {{20121, 20}}, {{20121, 12}}, false, 0);
    // Character and skill must both match an entry: 1101 with 150121 is the third one, at level 3.
    battle->UseCount(1101, 150121, 3);

    const Ref<PartsGvgSkillSlots> cooling = Add();
    for (int i = 0; i < 2; ++i) cooling->UpdateGvGActiveSkill(ESkillUseful::GVG, i, unit[i], {});
    // Passes 6 where the row above passes 0, and leaves both skill lists empty, so no single skill
    // is set apart.
    cooling->Standby(60, false, 10, 6, {}, {}, false, 0);

    const Entry guardian[] = {SampleSkill(990101, 3, 0, 1, 0), SampleSkill(990102, 1, 0, 1, 0),
                              SampleSkill(990103, 5, 0, 1, 0)};
    const Ref<PartsGvgSkillSlots> guardians = Add();
    for (int i = 0; i < 3; ++i) guardians->UpdateSkill(ESkillUseful::GUARDIAN, i, guardian[i], {});

    const Entry passive[] = {SampleSkill(140131, 3, 0, 1401, 0), SampleSkill(110131, 10, 0, 1101, 0),
                             SampleSkill(120131, 1, 0, 1201, 0)};
    const Ref<PartsGvgSkillSlots> passives = Add();
    for (int i = 0; i < 3; ++i) passives->UpdateSkill(ESkillUseful::PASSIVE, i, passive[i], {});
    passives->SetEmptySlot(true, false);
  }

  Ref<PartsGvgSkillSlots> Add() {
    const Ref<PartsGvgSkillSlots> row = PartsGvgSkillSlots::Create(*_rows);
    // Resets the row before any slot is filled; doing it later could undo what the caller has set.
    row->Reset();
    return row;
  }

  Ref<Node> _rows;
};

const RegisterComponent<ArenaSkillSlotsScene> REGISTRATION("ArenaSkillSlotsScene");

}  // namespace
}  // namespace VL
