/*
 * Sets up a party member's skills, normal attack and dynamis gauge, and keeps that gauge during
 * battle. Guests take all of this from their own master tables, while a regular character is
 * handed its skill lists. The gauge fills through `AddDynamisGauge` until `IsDynamisAvailable`
 * agrees, and `SetDynamisCrush` empties it and ends the transformation. `GetMind` and `GetMagic`
 * look up the dynamis share on each call, so it disappears with the `IS_DYNAMIS` flag.
 */
#include "player/combat/QuestPlayerParam.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"

namespace VL {
namespace {

constexpr int ATTACK_COUNT = 3;
constexpr float GUEST_DYNAMIS_GAUGE = 100;

QuestCharacterSkillParam NormalAttack(int jobId) {
  const DBManager& db = DBManager::Inst();
  const auto& job = RequiredRow(db.GetCharacterJob_ID(jobId), "m_character_job", jobId);
  // The job's weapon attribute decides which attack skill a member uses.
  return {db.GetSkillQuest_Attack(job.weapon_attribute)->id, 1, ATTACK_COUNT};
}

/// A column of the member's dynamis row while it is transformed, else 0.
template <class Column>
float DynamisShare(const QuestPlayerParam& member, Column column) {
  if (!member.IS_DYNAMIS) return 0;
  const DBManager& db = DBManager::Inst();
  const int id = member.CHARACTER_ID;
  // The two tables have different row types, so `column` must accept either, as the generic
  // lambdas below do.
  return static_cast<float>(member.IS_GUEST
                                ? column(RequiredRow(db.GetDynamisGuest_CharacterGuestID(id), "m_dynamis_guest", id))
                                : column(RequiredRow(db.GetDynamis_CharacterID(id), "m_dynamis", id)));
}

}  // namespace

QuestPlayerParam::QuestPlayerParam(int guestId) : CHARACTER_ID(guestId), IS_GUEST(true) {
  const DBManager& db = DBManager::Inst();
  const auto& guest = RequiredRow(db.GetCharacterGuest_ID(guestId), "m_character_guest", guestId);
  for (const int skillId : {guest.quest_skill_id_1, guest.quest_skill_id_2}) {
    // A skill id of 0 marks an empty slot, so the list may hold fewer than two skills.
    if (skillId != 0) SKILL_PARAM_LIST.emplace_back(skillId, 1, 1);
  }
  ATTACK_PARAM = NormalAttack(guest.character_job_id);
  // Leaving here keeps `IS_DYNAMIS_ENABLE` false, which makes `AddDynamisGauge` do nothing for
  // this guest.
  if (guest.guest_dynamis_id == 0) return;

  const auto& dynamis = RequiredRow(db.GetDynamisGuest_CharacterGuestID(guestId), "m_dynamis_guest", guestId);
  IS_DYNAMIS_ENABLE = true;
  if (dynamis.quest_skill_id != 0) DYNAMIS_SKILL_PARAM_LIST.emplace_back(dynamis.quest_skill_id, 1, 1);
  // A guest keeps its normal attack while transformed, so `ATTACK_PARAM` must be set before this
  // copy.
  DYNAMIS_ATTACK_PARAM = ATTACK_PARAM;
  MAX_DYNAMIS_GAUGE = GUEST_DYNAMIS_GAUGE;
}

QuestPlayerParam::QuestPlayerParam(int characterId, Skills skills, Skills dynamisSkills)
    : CHARACTER_ID(characterId),
      IS_DYNAMIS_ENABLE(true),
      SKILL_PARAM_LIST(std::move(skills)),
      DYNAMIS_SKILL_PARAM_LIST(std::move(dynamisSkills)) {
  const DBManager& db = DBManager::Inst();
  const auto& character = RequiredRow(db.GetCharacter_ID(characterId), "m_character", characterId);
  ATTACK_PARAM = NormalAttack(character.character_job_id);

  const auto* dynamis = character.dynamis_deck_limit_id != 0 ? db.GetDynamis_CharacterID(characterId) : nullptr;
  // `IS_DYNAMIS_ENABLE` is already true here, so it is the maximum of 0 that tells a member
  // without a dynamis apart.
  if (!dynamis) return;
  if (dynamis->dynamis_regular_skill_id > 0) {
    DYNAMIS_ATTACK_PARAM.emplace(dynamis->dynamis_regular_skill_id, 1, ATTACK_COUNT);
  }
  MAX_DYNAMIS_GAUGE = static_cast<float>(dynamis->max_dynamis_gauge);
}

bool QuestPlayerParam::IsDynamisAvailable() const {
  // Without the check for a positive maximum, an empty gauge of size 0 would count as full.
  return IS_DYNAMIS_ENABLE && MAX_DYNAMIS_GAUGE > 0 && DYNAMIS_GAUGE >= MAX_DYNAMIS_GAUGE;
}

void QuestPlayerParam::AddDynamisGauge(float value) {
  // Keeps the gauge between 0 and its maximum: 95 plus 10 stops at 100, and a negative value can
  // drain it no lower than 0.
  if (IS_DYNAMIS_ENABLE) DYNAMIS_GAUGE = std::min(std::max(0.0f, DYNAMIS_GAUGE + value), MAX_DYNAMIS_GAUGE);
}

void QuestPlayerParam::SetDynamisCrush(RandomSource& random) {
  Log("dynamis crush!!");
  DYNAMIS_GAUGE = 0;
  IS_DYNAMIS = false;
  const int roll = random.Range(0, 100);
  // The roll runs from 0 to 99, which gives three turns in 15 percent of cases, two in 35 and one
  // in 50.
  DYNAMIS_CRUSH_TURN = roll < 15 ? 3 : roll < 50 ? 2 : 1;
}

float QuestPlayerParam::GetMind() const {
  return static_cast<float>(MIND) + DynamisShare(*this, [](const auto& row) { return row.mind; });
}

float QuestPlayerParam::GetMagic() const {
  return static_cast<float>(MAGIC) + DynamisShare(*this, [](const auto& row) { return row.magic; });
}

}  // namespace VL
