#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class PartsGuildTopPostItem;
class Text;

/// Asks before a post changes hands or is cleared, showing it before and after.
class PopupGuildTopPostConfirmWindow : public PopupBaseSpread {
 public:
  using GuildMember = API::EventGuildIndex::GuildMember;

  static Ref<PopupGuildTopPostConfirmWindow> Create() { return Popup::Create<PopupGuildTopPostConfirmWindow>(); }

  /// Without `newMember` the post is cleared. `confirmAction` gets the post's holder once the server has agreed.
  void Init(const API::guild_post& postData, const GuildMember* oldMember, const GuildMember* newMember,
            Action<int> confirmAction);

 private:
  void Bind(Binder& children) override;

  Ref<PartsGuildTopPostItem> _oldPost;
  Ref<PartsGuildTopPostItem> _newPost;
  Ref<Text> _confirmText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
