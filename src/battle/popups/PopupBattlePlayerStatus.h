#pragma once

#include "battle/popups/StatusListPopup.h"

namespace VL {

/// The status window with a sample row for each state, whatever its id.
class PopupBattlePlayerStatus : public StatusListPopup {
 public:
  static Ref<PopupBattlePlayerStatus> Create() { return Popup::Create<PopupBattlePlayerStatus>(); }
  void Init(std::string_view characterName, const std::vector<int>& statesID);
};

}  // namespace VL
