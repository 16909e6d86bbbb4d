#pragma once

#include <map>

namespace VL {

// The rune slots of one owned weapon or armour. Anything else has an empty summary.
struct EquipmentSignDataParam {
  int ReleaseSignNum = 0;  // open now
  int FirstSignNum = 0;    // open on a new piece
  int MaxSignNum = 0;
  std::map<int, int> nowSignDataDic;  // slot number, from 1, to the rune in it
};

}  // namespace VL
