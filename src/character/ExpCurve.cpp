/*
 * Turns total experience into a level, the amount still needed and a gauge fill. Reach finds the
 * level and leaves the rest to At.
 */
#include "character/ExpCurve.h"

#include <algorithm>

#include "base/Log.h"
#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"
#include "player/records/CharacterRecords.h"

namespace VL {

ExpCurve::ExpCurve(const API::user_character& character) : _maxLv(character.GetMaxLv()) {
  const int growthId = character.GetStruct()->character_growth_id;
  // A null row is allowed: GetNextExp then answers 0 for each level, and Reach stays at level 0.
  _growth = DBManager::Inst().GetCharacterGrowth_ID(growthId);
  if (!_growth) LogError(fmt::format("grothType notFound : id = {}", growthId));
}

ExpCurve::Progress ExpCurve::At(int lv, int totalExp) const {
  if (lv >= _maxLv) return {.lv = lv};

  const int start = GetNextExp(lv);
  const int end = GetNextExp(lv + 1);
  // With thresholds 100 and 300, a total of 150 fills 50 / 200 = 0.25 and leaves 150 to go. Equal
  // thresholds give 0 instead of a division by zero.
  const float fill = end > start ? static_cast<float>(totalExp - start) / static_cast<float>(end - start) : 0;
  return {lv, std::max(0, end - totalExp), std::clamp(fill, 0.0f, 1.0f)};
}

ExpCurve::Progress ExpCurve::Reach(int totalExp) const {
  if (!_growth) return At(0, totalExp);
  if (totalExp >= GetNextExp(_maxLv)) return At(_maxLv, totalExp);
  return At(ExStructCharacterGrowth::GetExpToNextLv(*_growth, static_cast<float>(totalExp), _maxLv), totalExp);
}

int ExpCurve::GetNextExp(int lv) const { return _growth ? ExStructCharacterGrowth::GetNextExp(*_growth, lv) : 0; }

}  // namespace VL
