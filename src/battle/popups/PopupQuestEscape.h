#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class QuestBattleModel;
class QuestHaul;

/// Asks whether to flee the battle, showing what that leaves behind, and reports the escape to the server.
class PopupQuestEscape : public PopupBaseSpread {
 public:
  static Ref<PopupQuestEscape> Create() { return Popup::Create<PopupQuestEscape>(); }
  /// `callback` runs once the server has accepted the escape.
  void Init(const QuestBattleModel& model, Action<> callback);

 private:
  void Bind(Binder& children) override;
  void Escape();
  void SetButtonsEnabled(bool enabled);

  Ref<QuestHaul> _haul;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  int _questID = 0;
  Action<> _callback;
};

}  // namespace VL
