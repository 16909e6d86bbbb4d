#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class Image;
class QuestHaul;
class Text;

/// After a defeat: revive the party for stones, or give the quest up. Closing it is up to the actions.
class PopupQuestContinue : public PopupBaseSpread {
 public:
  static Ref<PopupQuestContinue> Create() { return Popup::Create<PopupQuestContinue>(); }
  /// `continueAction` gets the continue type for the request.
  void Init(Action<int> continueAction, Action<> reitreAction);

 private:
  void Bind(Binder& children) override;
  void ShowPrice(std::int64_t stones);

  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Ref<Text> _questionText;
  Ref<Image> _itemIcon;
  Ref<Text> _nowCountText;
  Ref<Text> _nextCountText;
  Ref<QuestHaul> _haul;
};

}  // namespace VL
