#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace VL {

/// The ticked keys of one row of filter buttons. Something is always ticked: `ALL`, if nothing else is.
class FilterGroup {
 public:
  static constexpr int ALL = 0;

  /// From the form that `GetSaveData` writes, such as "3,5,". What is no number is skipped.
  void SetLoadData(std::string_view text);
  std::string GetSaveData() const;

  /// Gives a button's key its place in the saved order.
  void Offer(int key) { _keys[key]; }
  void Tap(int key);

  bool IsSelected(int key) const;
  /// Whether it keeps anyone out.
  bool IsActive() const { return !IsSelected(ALL); }
  std::map<int, bool> Keys() const { return {_keys.begin(), _keys.end()}; }

 private:
  void UnselectAll();
  void FallBackToAll();

  OrderedMap<int, bool> _keys;
};

}  // namespace VL
