#pragma once

#include <string>
#include <string_view>

#include "app/PartsBase.h"
#include "guild/search/GuildEntrySlots.h"
#include "net/replies/EventGuildRecruit.h"
#include "net/replies/EventSearchUser.h"

namespace VL {

class EffectButton;
class PartsPlayerFaceIcon;
class Text;

/// A player as the members who recruit see them: name, power, face (which opens the profile), how often they log in
/// or when they last did, their arena times and comment, with at most one button: invite, withdraw the invitation,
/// admit their request, or cancel an invitation already sent. While the server has closed recruiting, the buttons
/// show why instead of acting.
class PartsGuildTopDoInvite : public PartsBase {
 public:
  /// A player found on the scout board.
  void Init(const API::EventSearchUser::Users& userData);
  /// A player whom the guild has invited.
  void Init(const API::EventGuildRecruit::InviteRequests& inviteRequestData);
  void Init_Inner(std::string_view userName, int userID, int power, int leaderCharaID, bool entry12, bool entry21,
                  bool entry23, std::string_view comment);

  void SetInvitationButton(int userID, int moveLimitation, std::string_view regulationMessage);
  void SetInvitationRemoveButton(int userID, int moveLimitation, std::string_view regulationMessage);
  void SetAgreeInviteRequestButton(std::string_view userName, int userID, int moveLimitation,
                                   std::string_view regulationMessage);
  /// `cancelAction` runs once the invitation has been withdrawn, for the owner to redraw.
  void SetCancelButton(const API::EventGuildRecruit::InviteRequests& requestUserData,
                       const API::EventGuildRecruit& recruitData, Action<> cancelAction);

 private:
  void Bind(Binder& children) override;
  /// Shows `button` alone. Unless `isOpen`, a tap shows `regulationMessage`, and `dims` draws it greyed.
  void ShowButton(EffectButton& button, bool isOpen, bool dims, std::string_view regulationMessage, Action<> action);

  Ref<Text> _userName;
  Ref<Text> _totalPower;
  Ref<Text> _loginTitle;
  Ref<Text> _loginText;
  Ref<Text> _messageText;
  Ref<Node> _faceIconPos;
  GuildEntrySlots::Labels _entryTime;
  GuildEntrySlots::Checks _entryTimeCheckImage;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _invitationButton;
  Ref<EffectButton> _invitationRemoveButton;
  Ref<PartsPlayerFaceIcon> _partsPlayerFaceIcon;
};

}  // namespace VL
