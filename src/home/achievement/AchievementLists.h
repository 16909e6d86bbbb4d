#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "master/Enums.h"
#include "net/replies/EventAchievementTop.h"

namespace VL {

/// The achievements that each tab lists. Outside the character tab, a chain shows only its current step and those
/// below it, which the server does not send. Every listed entry has a master row.
class AchievementLists {
 public:
  using Entry = API::EventAchievementTop::Achievements;

  /// Values of an entry's `status`. Before them it is in progress.
  static constexpr int ACHIEVED = 1;
  static constexpr int RECEIVED = 2;

  AchievementLists() = default;
  explicit AchievementLists(const API::EventAchievementTop& reply);

  std::vector<Entry> Of(EAchievementTab tab) const;
  int ReceivableCount(EAchievementTab tab) const;
  /// Of all tabs.
  std::vector<int> ReceivableIDs() const;

  /// Also brings up the next step of each chain, if that has been achieved already.
  void MarkReceived(const std::vector<int>& ids);

 private:
  void AddNextStep(int category);
  void Sort();

  /// All that the server sent, by id.
  std::vector<Entry> _defaultAchievementData;
  OrderedMap<EAchievementTab, std::vector<Entry>> _achievementDataDic;
};

}  // namespace VL
