#pragma once

#include "battle/popups/StatusListPopup.h"

namespace VL {

class QuestCharacterParam;

/// The buffs and ailments in force on one combatant, as they were at `Init`.
class PopupBattleCharaStatus : public StatusListPopup {
 public:
  static Ref<PopupBattleCharaStatus> Create() { return Popup::Create<PopupBattleCharaStatus>(); }
  void Init(std::string_view characterName, const QuestCharacterParam& questCharacterParam, Action<> closeAction = {});
};

}  // namespace VL
