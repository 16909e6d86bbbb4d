/*
 * Finds the records of quest and GvG parties and computes the total power displayed for a group of
 * characters. The slot lists of a GvG party come back ordered by slot number. For the total,
 * GetDispPartyTotalPower raises each character's four equipment values by the governing status,
 * then by passive skills through GetPassiveSkillStatus, then by the species factor of an
 * expedition square, before adding them up.
 */
#include <cmath>

#include "base/IEnumerableExtention.h"
#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "player/RecordQueries.h"
#include "player/RequiredRow.h"
#include "player/UserDataManager.h"

namespace VL {

using namespace API;

namespace {

// Works for tables whose records build on GvgPartyRow, since the unit and the party are matched
// together through its Key.
template <class T>
Records<T> SlotsOfParty(const Records<T>& table, int unitId, int partyId) {
  return OrderByNum(Where(table, &GvgPartyRow::Key, RowKey{unitId, partyId}), &T::slot_no);
}

/// An equipment total raised by the status that governs it.
float Governed(int total, int status) {
  // Each point of the status adds 2.5 percent and the fraction is dropped: a total of 100 with a
  // status of 40 gives 200.
  return std::trunc((static_cast<float>(status) * 0.025f + 1) * static_cast<float>(total));
}

void Raise(float& value, int percent) {
  // A percentage below 1 changes nothing, so a skill cannot lower a value. A percentage of 20
  // turns 150 into 180.
  if (percent >= 1) value = (static_cast<float>(percent) * 0.01f + 1) * value;
}

const StructCharacter& CharacterRow(int id) {
  return RequiredRow(DBManager::Inst().GetCharacter_ID(id), "m_character", id);
}

}  // namespace

Records<user_quest_party_member> UserDataManager::GetQuestPartyMember(int partyId, int category) const {
  const auto members = Where(_user_quest_party_member, &user_quest_party_member::party_id, partyId);
  // Category 0 stands for no filter and returns the party's members of every category.
  return category == 0 ? members : Where(members, &user_quest_party_member::category, category);
}

Records<user_gvg_party> UserDataManager::GetGVGParty(int unitId) const {
  return Where(_user_gvg_party, &GvgPartyRow::unit_id, unitId);
}

std::shared_ptr<user_gvg_party> UserDataManager::GetGVGParty(int unitId, int partyId) const {
  return Find<user_gvg_party>({unitId, partyId});
}

Records<user_gvg_party_member> UserDataManager::GetGVGPartyMember(int unitId) const {
  return Where(_user_gvg_party_member, &GvgPartyRow::unit_id, unitId);
}

Records<user_gvg_party_member> UserDataManager::GetGVGPartyMember(int unitId, int partyId) const {
  return SlotsOfParty(_user_gvg_party_member, unitId, partyId);
}

Records<user_gvg_party_active_skill> UserDataManager::GetGVGPartyActiveSkill(int unitId, int partyId) const {
  return SlotsOfParty(_user_gvg_party_active_skill, unitId, partyId);
}

Records<user_gvg_party_passive_skill> UserDataManager::GetGVGPartyPassiveSkill(int unitId, int partyId) const {
  return SlotsOfParty(_user_gvg_party_passive_skill, unitId, partyId);
}

int UserDataManager::GetDispPartyTotalPower(const std::vector<int>& characterIds, int dynamisCharaId,
                                            const StructExpeditionSquarePattern* square) const {
  Records<user_character_skill_gvg_passive> passives;
  // The passives come from this one character but are applied to each member in the loop below. An
  // id below 1 leaves the list empty.
  if (dynamisCharaId >= 1) passives = GetCharacterSkillGvgPassives(dynamisCharaId);

  std::array<float, 4> sums{};
  for (const int id : characterIds) {
    const auto status = StatusCalclator::GetStatus(id, true);
    // The order is attack, defense, magic attack, magic defense. The call below and the sums rely
    // on these positions.
    std::array values{Governed(status.disp.attack, status.strength), Governed(status.disp.defense, status.toughness),
                      Governed(status.disp.magic_attack, status.magic),
                      Governed(status.disp.magic_defense, status.mind)};
    GetPassiveSkillStatus(id, passives, values[0], values[1], values[2], values[3]);
    // The species value is a percentage with 100 as neutral: 150 gives a factor of 1.5. Without a
    // square the factor is 1.
    const float factor =
        square ? ExStructExpeditionSquarePattern::GetSpeciesUp(*square, CharacterRow(id).species) * 0.01f : 1;
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += values[i] * factor;
  }
  // Fractions are cut once for each of the four sums, after all characters are added. Sums of 10.6
  // and 20.7 contribute 10 and 20, so 30 and not 31.
  return Sum(sums, [](float sum) { return static_cast<int>(sum); });
}

void UserDataManager::GetPassiveSkillStatus(int characterId, const Records<user_character_skill_gvg_passive>& skills,
                                            float& attack, float& defense, float& magicAttack, float& magicDefense) {
  const DBManager& db = DBManager::Inst();
  const StructCharacter& character = CharacterRow(characterId);
  for (const auto& learnt : skills) {
    const auto* skill = learnt ? db.GetSkillGvgPassive_ID(learnt->skill_id) : nullptr;
    // A skill applies just to characters that its master row targets, so the same list can raise
    // one member and skip another.
    if (!skill || !ExStructCharacter::IsTargetOf(*skill, character)) continue;
    const auto* level = db.GetSkillGvgPassiveLv_ID_LV(learnt->skill_id, learnt->lv);
    if (!level) continue;
    // Raises compound through the references: two skills of 10 percent turn 100 into about 121,
    // not 120.
    Raise(attack, level->skill_rate_1);
    Raise(defense, level->skill_rate_2);
    Raise(magicAttack, level->skill_rate_3);
    Raise(magicDefense, level->skill_rate_4);
  }
}

}  // namespace VL
