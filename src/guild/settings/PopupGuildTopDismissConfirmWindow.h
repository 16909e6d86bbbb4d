#pragma once

#include "app/popup/PopupBase.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class EffectButton;
class PartsGuildTopMemberItemInfo;
class PartsInput;
class Text;

/// Asks before a member is removed from the guild, with a message to them that may be left empty.
class PopupGuildTopDismissConfirmWindow : public PopupBase {
 public:
  static constexpr int MAX_MESSAGE_LENGTH = 85;

  static Ref<PopupGuildTopDismissConfirmWindow> Create() { return Popup::Create<PopupGuildTopDismissConfirmWindow>(); }

  /// `dismissMemberAction` runs once the server has removed the member.
  void Init(const API::EventGuildIndex::GuildMember& member, Action<> dismissMemberAction);
  void CloseAndDestroy(Action<> then = {});

 private:
  void Bind(Binder& children) override;
  void ShowMessage(const std::string& message);

  Ref<EffectButton> _okButton;
  Ref<EffectButton> _noButton;
  Ref<PartsGuildTopMemberItemInfo> _memberCard;
  Ref<Text> _messageText;
  Ref<Text> _messageCnt;
  Ref<EffectButton> _editButton;
  Ref<PartsInput> _partsInput;
};

}  // namespace VL
