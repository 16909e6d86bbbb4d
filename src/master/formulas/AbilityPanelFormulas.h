#pragma once

#include <string>

#include "master/records/AbilityPanelRecords.h"

namespace VL {

// Lines and columns count from 1.
namespace ExStructAbilityPanel {
// Null unless exactly one row of the board is that line.
const StructAbilityPanel* Get(const Rows<StructAbilityPanel>& board, int y);
int GetEffectID(const StructAbilityPanel& st, int x);
}  // namespace ExStructAbilityPanel

namespace ExStructAbilityPanelEffect {
// The asset path of a cell's icon, given the kinds of the character's two skills; empty when the cell has none.
std::string GetCharaStatusIcon(const StructAbilityPanelEffect& st, int type1, int type2);
}  // namespace ExStructAbilityPanelEffect

}  // namespace VL
