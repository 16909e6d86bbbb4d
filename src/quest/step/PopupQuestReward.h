#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "battle/popups/QuestHaul.h"

namespace VL {

/// Lists everything that has dropped in the quest so far, with its DEL.
class PopupQuestReward : public PopupBaseSpread {
 public:
  static Ref<PopupQuestReward> Create() { return Popup::Create<PopupQuestReward>(); }

  void Init();
  void UpdateItems(const QuestHaul::Rewards& param);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _closeButton;
  Ref<QuestHaul> _haul;
};

}  // namespace VL
