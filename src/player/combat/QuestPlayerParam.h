#pragma once

#include <optional>
#include <vector>

namespace VL {

class RandomSource;

/// A party member's skill slot.
struct QuestCharacterSkillParam {
  QuestCharacterSkillParam() = default;
  QuestCharacterSkillParam(int id, int lv, int skillCount) : ID(id), SKILL_COUNT(skillCount), SKILL_LV(lv) {}

  int ID = 0;  ///< A row of `m_skill_quest`.
  int SKILL_COUNT = 0;
  int SKILL_LV = 0;
};

/// What only a party member has in battle. The combatant that takes it over fills in ST and the base statuses.
struct QuestPlayerParam {
  using Skills = std::vector<QuestCharacterSkillParam>;

  QuestPlayerParam() = default;
  explicit QuestPlayerParam(int guestId);
  QuestPlayerParam(int characterId, Skills skills, Skills dynamisSkills);

  /// Whether the gauge is full. A member without a gauge can never transform.
  bool IsDynamisAvailable() const;
  void AddDynamisGauge(float value);
  /// Ends the dynamis by force; the member sits out one to three turns.
  void SetDynamisCrush(RandomSource& random);
  /// With the dynamis form's share while transformed.
  float GetMind() const;
  float GetMagic() const;

  int CHARACTER_ID = 0;  ///< For a guest, the guest id.
  int CATEGORY = 0;      ///< `PartySlot::MAIN` or `PartySlot::SUB`.
  int SLOT_NO = 0;
  int ST = 0;
  int ST_MAX = 0;
  int STRENGTH = 0;
  int TOUGHNESS = 0;
  int MAGIC = 0;
  int MIND = 0;
  bool IS_GUARD = false;
  bool IS_DYNAMIS = false;
  int DYNAMIS_CRUSH_TURN = 0;  ///< Turns still to sit out.
  bool IS_DYNAMIS_ENABLE = false;
  bool IS_GUEST = false;
  float DYNAMIS_GAUGE = 0;
  float MAX_DYNAMIS_GAUGE = 0;  ///< 0 without a dynamis.
  float TENSION = 0;
  float TENSION_MAX = 100;
  QuestCharacterSkillParam ATTACK_PARAM;
  Skills SKILL_PARAM_LIST;
  std::optional<QuestCharacterSkillParam> DYNAMIS_ATTACK_PARAM;  ///< Without one the normal attack stays.
  Skills DYNAMIS_SKILL_PARAM_LIST;
};

}  // namespace VL
