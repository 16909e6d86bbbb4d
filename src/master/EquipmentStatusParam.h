#pragma once

namespace VL {

// What one or more pieces of equipment add to a character. Values may be negative while they are being summed.
struct EquipmentStatusParam {
  int HP = 0;
  int ST = 0;
  int Attack = 0;
  int Defense = 0;
  int MagicAttack = 0;
  int MagicDefense = 0;
  int Fire = 0;
  int Thunder = 0;
  int Water = 0;
  int Earth = 0;

  void Add(const EquipmentStatusParam& param);
  // `element` is an `ECharacterStatus`; any code but the four elements adds nothing.
  void AddElement(int element, int value);

  bool operator==(const EquipmentStatusParam&) const = default;
};

}  // namespace VL
