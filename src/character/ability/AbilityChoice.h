#pragma once

#include <map>
#include <vector>

namespace VL {

struct StructAbilityPanelEffect;
struct StructCharacter;

/// The cells that the player has picked to open, and what they cost together.
///
/// A cell that raises a skill costs the level that it raises it from on top of its own price, so each further cell of
/// one skill costs a point more than the last.
class AbilityChoice {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    const StructAbilityPanelEffect* effect = nullptr;

    bool operator==(const Cell&) const = default;
  };

  AbilityChoice() = default;
  /// Takes the skill levels from the player's records.
  explicit AbilityChoice(const StructCharacter& character);

  /// In the order in which they were picked.
  const std::vector<Cell>& Cells() const { return _cells; }
  bool Has(const Cell& cell) const;
  int UsePoint() const { return _usePoint; }
  /// What picking one more cell of that effect would add.
  int CostOfNext(const StructAbilityPanelEffect& effect) const;

  /// Picks the cell or drops it, and gives the points that this adds or gives back.
  int Toggle(const Cell& cell);

 private:
  std::map<int, int> _skillLvOfEffect;
  std::vector<Cell> _cells;
  int _usePoint = 0;
};

}  // namespace VL
