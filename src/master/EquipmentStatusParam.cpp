/*
 * Adds equipment bonuses up in place, either a whole set field by field or one value to the
 * element a code names.
 */
#include "master/EquipmentStatusParam.h"

#include "master/Enums.h"

namespace VL {

// A field added to the struct needs its own line here, or totals leave it out.
void EquipmentStatusParam::Add(const EquipmentStatusParam& param) {
  HP += param.HP;
  ST += param.ST;
  Attack += param.Attack;
  Defense += param.Defense;
  MagicAttack += param.MagicAttack;
  MagicDefense += param.MagicDefense;
  Fire += param.Fire;
  Thunder += param.Thunder;
  Water += param.Water;
  Earth += param.Earth;
}

void EquipmentStatusParam::AddElement(int element, int value) {
  if (element == ECharacterStatus::FIRE) Fire += value;
  if (element == ECharacterStatus::THUNDER) Thunder += value;
  if (element == ECharacterStatus::WATER) Water += value;
  if (element == ECharacterStatus::EARTH) Earth += value;
}

}  // namespace VL
