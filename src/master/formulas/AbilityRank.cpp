/*
 * Turns a number of opened cells into a rank by paying for each rank in turn from a list of steps
 * chosen by rarity.
 */
#include "master/formulas/AbilityRank.h"

#include <span>

namespace VL {
namespace {

// The cells to open for each rank in turn.
constexpr int RareTbl3[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
constexpr int RareTbl4[] = {4, 4, 5, 5, 6, 6, 7, 7};
constexpr int RareTbl5[] = {6, 6, 7, 7, 8, 8};

std::span<const int> StepsOf(int rarity) {
  switch (rarity) {
    case 3: return RareTbl3;
    case 4: return RareTbl4;
    case 5: return RareTbl5;
    default: return {};
  }
}

}  // namespace

std::optional<AbilityRank> AbilityRank::Of(int rarity, int openedCells) {
  const std::span<const int> steps = StepsOf(rarity);
  if (steps.empty()) return std::nullopt;

  const int maxRank = static_cast<int>(steps.size());
  for (int rank = 0; rank < maxRank; ++rank) {
    // With rarity 5 and 14 cells, 14 - 6 - 6 leaves 2, short of 7: rank 2 of 6, with 2 of 7 cells.
    if (openedCells < steps[rank]) return AbilityRank{rank, maxRank, openedCells, steps[rank]};
    openedCells -= steps[rank];
  }
  return AbilityRank{maxRank, maxRank, steps.back(), steps.back()};
}

}  // namespace VL
