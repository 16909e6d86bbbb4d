/*
 * Declares the confirmation for handing over the master post, which is set up by Init and from
 * then on driven by its two buttons.
 */
#pragma once

#include "app/popup/PopupBase.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class EffectButton;
class PartsGuildTopPostItem;

/// Asks before the guild master offers the master post to another member.
class PopupGuildTopPostMasterConfirmWindow : public PopupBase {
 public:
  using GuildMember = API::EventGuildIndex::GuildMember;

  static Ref<PopupGuildTopPostMasterConfirmWindow> Create() {
    return Popup::Create<PopupGuildTopPostMasterConfirmWindow>();
  }

  // `newMember` is a reference because this post is handed on and not cleared, whereas `oldMember`
  // may be null and then shows as vacant. `confirmAction` runs after the server has accepted.
  void Init(const API::guild_post& postData, const GuildMember* oldMember, const GuildMember& newMember,
            Action<> confirmAction);

 private:
  void Bind(Binder& children) override;
  void CloseAndDestroy();

  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
  Ref<PartsGuildTopPostItem> _oldPost;
  Ref<PartsGuildTopPostItem> _newPost;
};

}  // namespace VL
