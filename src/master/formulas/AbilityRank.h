#pragma once

#include <optional>

namespace VL {

/// How far the opened cells of its ability board have brought a character. Each rank raises the level cap.
struct AbilityRank {
  /// None for a rarity that has no ranks.
  static std::optional<AbilityRank> Of(int rarity, int openedCells);

  int rank = 0;
  int maxRank = 0;
  /// Towards the next rank; after the last one, that one's in full.
  int cells = 0;
  int cellsNeeded = 0;

  bool operator==(const AbilityRank&) const = default;
};

}  // namespace VL
