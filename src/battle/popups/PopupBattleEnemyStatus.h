#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

/// A status window with nothing in it but its close button.
class PopupBattleEnemyStatus : public PopupBaseSpread {
 public:
  static Ref<PopupBattleEnemyStatus> Create() { return Popup::Create<PopupBattleEnemyStatus>(); }
  void Init() { PopupBaseSpread::Init("STATUS"); }

 private:
  void Bind(Binder& children) override;
};

}  // namespace VL
