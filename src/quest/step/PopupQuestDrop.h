#pragma once

#include <vector>

#include "app/popup/PopupBase.h"
#include "player/records/user_quest_progress.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// Shows what an item step has yielded.
class PopupQuestDrop : public PopupBase {
 public:
  static Ref<PopupQuestDrop> Create() { return Popup::Create<PopupQuestDrop>(); }

  /// Names the first of the rewards, of which there must be one. OK runs the callback.
  void Init(const std::vector<API::user_quest_progress::Reward>& rewards, Action<> callback);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _okButton;
  Ref<Image> _itemIcon;
  Ref<Text> _itemText;
};

}  // namespace VL
