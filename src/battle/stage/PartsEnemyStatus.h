#pragma once

#include <array>
#include <vector>

#include "app/PartsBase.h"

namespace VL {

class Image;
struct QuestBuffParam;

/// An enemy's HP, stun and rage gauges and its first two buffs. It hangs just below its origin.
class PartsEnemyStatus : public PartsBase {
 public:
  void SetHP(int hp, int max_hp);
  void SetStun(int stun, int max_stun);
  void SetRage(int rage, int max_rage);
  void SetStatusIcon(const std::vector<QuestBuffParam>& statusList);

 private:
  struct StateSlot {
    Ref<Image> background;
    Ref<Image> icon;
  };

  void Bind(Binder& children) override;

  Ref<Image> _hpBase;
  Ref<Image> _hpGauge;
  Ref<Image> _stunGauge;
  Ref<Image> _rageColorGauge;
  Ref<Image> _rageIconGauge;
  /// In the order in which they are filled.
  std::array<StateSlot, 2> _stateSlots;
};

}  // namespace VL
