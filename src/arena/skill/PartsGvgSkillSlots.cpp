/*
 * Keeps a row of four reusable skill slots and passes calls on to them by column or by skill.
 * Reset has to run first, because it builds the slot list that the other methods read; until then
 * a column lookup throws. Reset hides the slots, and filling one shows it again, so columns that
 * the caller leaves out stay hidden.
 */
#include "arena/skill/PartsGvgSkillSlots.h"

#include <string>

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<PartsGvgSkillSlots> REGISTRATION("PartsGvgSkillSlots");

}  // namespace

Ref<PartsGvgSkillSlots> PartsGvgSkillSlots::Create(Node& parent) {
  return Instantiate<PartsGvgSkillSlots>("PartsGvgSkillSlots", parent);
}

void PartsGvgSkillSlots::Bind(Binder& children) { children(_row, "row")(_slot, "slot")(_emptySlot, "emptySlot"); }

void PartsGvgSkillSlots::Reset() {
  Reattach();
  // Hidden slots count, so that a row never grows past four.
  while (std::ssize(_row->GetComponentsInChildren<GvgSkillSlot>(Hidden::Include)) < MAX_SLOTS) {
    Clone(*_slot, *_row);
  }
  _slotList.clear();
  for (GvgSkillSlot* slot : _row->GetComponentsInChildren<GvgSkillSlot>(Hidden::Include)) {
    // Slots beyond the fourth stay out of the list, so the calls by column or skill do not reach
    // them.
    if (std::ssize(_slotList) == MAX_SLOTS) break;
    slot->GetNode().SetName("Slot" + std::to_string(_slotList.size()));
    // Hiding does not clear the ids inside the slot; they stay until it is next filled.
    slot->GetNode().SetActive(false);
    _slotList.emplace_back(slot);
  }
  _emptySlot->SetActive(false);
}

void PartsGvgSkillSlots::UpdateGvGActiveSkill(ESkillUseful eSkillUseful, int index, const GvgSkillSlot::Entry& skill,
                                              Action<GvgSkillSlot&> callback) {
  // The lookup is range checked: a column outside 0 to 3 throws instead of touching another slot.
  _slotList.at(index)->Init(eSkillUseful, skill, skill.use_st, std::move(callback));
}

void PartsGvgSkillSlots::UpdateSkill(ESkillUseful eSkillUseful, int index, const GvgSkillSlot::Entry& skill,
                                     Action<GvgSkillSlot&, int> callback) {
  _slotList.at(index)->Init(eSkillUseful, skill, std::move(callback));
}

void PartsGvgSkillSlots::UseCount(int characterID, int skillID, int useCount) {
  // A skill that this row does not hold is passed over, so a caller may try several rows with the
  // same ids.
  if (const Ref<GvgSkillSlot> slot = IsSkillExist(characterID, skillID)) slot->UseCount(useCount);
}

bool PartsGvgSkillSlots::IsEnable(int index) const { return _slotList.at(index)->IsEnabled(); }

void PartsGvgSkillSlots::Standby(int realSt, bool isLock, float cooldownTime, float nowCooldownTime,
                                 const std::map<int, float>& recastTime, const std::map<int, float>& nowRecastTime,
                                 bool isGuardianWait, int st_rate) {
  for (const Ref<GvgSkillSlot>& slot : _slotList) {
    slot->Standby(realSt, isLock, cooldownTime, nowCooldownTime, recastTime, nowRecastTime, isGuardianWait, st_rate);
  }
}

void PartsGvgSkillSlots::SetDark(int cols, bool isEnable) { _slotList.at(cols)->SetDark(isEnable); }

Ref<GvgSkillSlot> PartsGvgSkillSlots::IsSkillExist(int characterID, int skillID) const {
  for (const Ref<GvgSkillSlot>& slot : _slotList) {
    // Hidden slots are compared too and still carry the ids of their last fill, so callers that
    // need a visible slot must check that the node is active.
    if (slot->CharacterID() == characterID && slot->SkillID() == skillID) return slot;
  }
  return nullptr;
}

std::vector<Ref<GvgSkillSlot>> PartsGvgSkillSlots::IsSkillExists(int skillID) const {
  std::vector<Ref<GvgSkillSlot>> slots;
  for (const Ref<GvgSkillSlot>& slot : _slotList) {
    if (slot->SkillID() == skillID) slots.push_back(slot);
  }
  return slots;
}

void PartsGvgSkillSlots::SetEmptySlot(bool isActive, bool isSelect) {
  // Moves the marker behind its siblings, where slots cloned since may have been added after it.
  _emptySlot->SetAsLastSibling();
  _emptySlot->SetActive(isActive);
  // The marker's first child stands for its selected state; a marker without children is only
  // shown or hidden.
  if (_emptySlot->ChildCount() > 0) _emptySlot->Child(0).SetActive(isSelect);
}

}  // namespace VL
