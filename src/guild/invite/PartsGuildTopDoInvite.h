#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/PartsBase.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Text.h"
#include "guild/search/GuildEntrySlots.h"
#include "net/replies/EventGuildRecruit.h"
#include "net/replies/EventSearchUser.h"
#include "net/replies/GuildRecords.h"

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
  /// A button's own plate and label, kept to come back to after it has been drawn as blocked.
  struct ButtonLook {
    SpritePtr plate;
    Color label;
    std::vector<TextOutline> outlines;
  };

  void Bind(Binder& children) override;
  std::array<Ref<EffectButton>, 3> Buttons() const {
    return {_cancelButton, _invitationButton, _invitationRemoveButton};
  }
  /// Shows `button` alone. Unless `isOpen`, a tap shows `regulationMessage`, and `dims` draws it greyed.
  void ShowButton(EffectButton& button, bool isOpen, bool dims, std::string_view regulationMessage, Action<> action);
  /// Blocked, a button looks like a disabled one of the game, which keeps its label legible, though it still hears
  /// the tap that tells why.
  void SetBlockedLook(size_t index, bool isBlocked);

  /// The player as a member of the guild, once admitted.
  API::guild_member _player;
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
  std::array<ButtonLook, 3> _looks;
};

}  // namespace VL
