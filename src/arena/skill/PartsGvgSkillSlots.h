#pragma once

#include <map>
#include <vector>

#include "app/Reattacher.h"
#include "arena/skill/GvgSkillSlot.h"

namespace VL {

/// A row of up to four skill slots and a marker for the place where another skill may go. Long lists of skills are
/// drawn as several rows, entry i in row i / 4 and column i % 4, and the columns below are those numbers.
class PartsGvgSkillSlots : public Reattacher {
 public:
  static constexpr int MAX_SLOTS = 4;

  /// A new row under `parent`.
  static Ref<PartsGvgSkillSlots> Create(Node& parent);

  /// Four hidden slots, named "Slot0" to "Slot3", and no marker; the caller fills the columns it needs.
  void Reset();
  /// With the cost that the entry brings from the battle server.
  void UpdateGvGActiveSkill(ESkillUseful eSkillUseful, int index, const GvgSkillSlot::Entry& skill,
                            Action<GvgSkillSlot&> callback);
  /// With the cost of the skill's level.
  void UpdateSkill(ESkillUseful eSkillUseful, int index, const GvgSkillSlot::Entry& skill,
                   Action<GvgSkillSlot&, int> callback);
  void UseCount(int characterID, int skillID, int useCount);
  bool IsEnable(int index) const;
  void Standby(int realSt, bool isLock, float cooldownTime, float nowCooldownTime,
               const std::map<int, float>& recastTime, const std::map<int, float>& nowRecastTime, bool isGuardianWait,
               int st_rate);
  void SetDark(int cols, bool isEnable);
  /// The first slot of the row that holds that character's skill, or null.
  Ref<GvgSkillSlot> IsSkillExist(int characterID, int skillID) const;
  /// Every slot of the row that holds the skill, whoever brings it.
  std::vector<Ref<GvgSkillSlot>> IsSkillExists(int skillID) const;
  void SetEmptySlot(bool isActive, bool isSelect);

  const std::vector<Ref<GvgSkillSlot>>& Slots() const { return _slotList; }

 private:
  void Bind(Binder& children) override;

  Ref<Node> _row;
  Ref<GvgSkillSlot> _slot;
  Ref<Node> _emptySlot;
  std::vector<Ref<GvgSkillSlot>> _slotList;
};

}  // namespace VL
