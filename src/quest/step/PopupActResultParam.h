#pragma once

#include <vector>

namespace VL {

/// What an act has earned, for its result window.
struct PopupActResultParam {
  struct Items {
    int type = 0;  ///< An `EItemCategory`.
    int id = 0;
    int amount = 0;
  };

  explicit PopupActResultParam(int questID) : _questID(questID) {}
  void AddRewardItem(int type, int id, int amount) { _clearRewardItems.push_back({type, id, amount}); }
  void AddDel(int del) { _del += del; }

  int _questID;
  /// Without the money among the items.
  int _del = 0;
  std::vector<Items> _clearRewardItems;
};

}  // namespace VL
