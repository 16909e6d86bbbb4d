/*
 * Shows one player's request to join the guild, with buttons to admit or reject it. Each button
 * asks in a dialog first, and only OK sends the request. After the server has answered, the dialog
 * closes, the guild data held by GuildTopView is brought up to date, and then selectAction tells
 * the caller. A full guild gets a caution instead of the admission question.
 */
#include "guild/approval/PartsGuildTopInvitation.h"

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "guild/top/GuildTopView.h"
#include "home/profile/PartsPlayerFaceIcon.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopInvitation> REGISTRATION("PartsGuildTopInvitation");

/// Asks, and on OK sends; once the server has answered the dialog closes and `answered` runs.
void AskAndSend(const char* question, const std::string& name, APIRequest& (*send)(int), int userID,
                Action<> answered) {
  // The dialog is captured by its own handlers, so the chain from the question to the answer needs
  // nothing from the card that started it.
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init(
      "ADMIT", Strings::Format(question, name),
      {dialog, [dialog, send, userID,
                answered] { send(userID).Then(dialog, [dialog, answered] { dialog->CloseAndDestroy(answered); }); }},
      {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

// These two wrappers give both requests the same plain signature, so that AskAndSend can take
// either as a function pointer.
APIRequest& Approve(int userID) { return APIManager::Inst().SendGuildRecruitApprovalJoinRequestApi(userID); }
APIRequest& Reject(int userID) { return APIManager::Inst().SendGuildRecruitRejectJoinRequestApi(userID); }

/// The new member as the guild shows them until it is loaded again: the count and the full-guild check need them.
GuildTopView::GuildMember AsMember(const API::EventGuildRecruit::JoinRequest& joinRequest) {
  // Copies only the fields that a join request carries; the others keep their defaults.
  GuildTopView::GuildMember member;
  member.user_id = joinRequest.user_id;
  member.name = joinRequest.name;
  member.leader_character_id = joinRequest.leader_character_id;
  member.total_power = joinRequest.total_power;
  member.last_login = joinRequest.last_login;
  return member;
}

}  // namespace

void PartsGuildTopInvitation::Bind(Binder& children) {
  children(_userName, "userName")(_totalPower, "totalPower")(_faceIconPos, "faceIconPos");
  children(_lastLoginText, "lastLoginText")(_admitButton, "admitButton")(_cancelButton, "cancelButton");
}

void PartsGuildTopInvitation::Init(const API::EventGuildRecruit::JoinRequest& joinRequest, Action<> selectAction) {
  GuildTopUtils::SetUserName(*_userName, joinRequest.name);
  _totalPower->SetText("総戦力 : " + std::to_string(joinRequest.total_power));
  _lastLoginText->SetText(joinRequest.last_login);
  // Created on the first Init and kept, so a card that is filled again for another player gets no
  // second icon.
  if (!_partsPlayerFaceIcon)
    _partsPlayerFaceIcon = Instantiate<PartsPlayerFaceIcon>("PartsPlayerFaceIcon", *_faceIconPos);
  _partsPlayerFaceIcon->Init(joinRequest.user_id, joinRequest.leader_character_id);
  // The clicks come after Init has returned, when the reference to the request may no longer be
  // valid, so they capture copies.
  const std::string name = joinRequest.name;
  const int userID = joinRequest.user_id;
  const GuildTopView::GuildMember member = AsMember(joinRequest);
  _admitButton->SetOnClick(this, [name, userID, member, selectAction] {
    // Read at the click and not in Init, so members admitted since the card was filled are
    // counted.
    const API::EventGuildIndex& guild = GuildTopView::guildTopIndexParamData();
    // With a maximum of 30, 29 members still allow an admission, while 30 lead to the caution. The
    // signed size keeps the comparison between signed numbers.
    if (std::ssize(guild.guild_members) < guild.guild.max_member) {
      AskAndSend(JP::GuildTop_ApprovalJoinText, name, &Approve, userID, Unowned([member, selectAction] {
                   // The member joins the guild on display even when the list has gone meanwhile.
                   GuildTopView::AddGuildMemberData(member);
                   selectAction();
                 }));
      return;
    }
    const Ref<PopupDialogSmall> caution = PopupDialogSmall::Create();
    caution->Init("CAUTION", JP::GuildTop_RecruitCautionMessageText,
                  {caution, [caution] { caution->CloseAndDestroy(); }});
    caution->CallOpenPopup();
  });
  // Rejecting needs no check for a full guild, as it adds no member.
  _cancelButton->SetOnClick(this, [name, userID, selectAction] {
    AskAndSend(JP::GuildTop_RejectJoinText, name, &Reject, userID, Unowned([selectAction] {
                 // The settings' badge counts the requests still waiting.
                 int& waiting = GuildTopView::guildTopIndexParamData().join_request_count;
                 // Never drops below zero: 3 becomes 2, but a count already at 0 stays 0.
                 waiting = std::max(0, waiting - 1);
                 // Called after the count is lowered, so a caller that redraws from it sees the
                 // new number.
                 selectAction();
               }));
  });
}

}  // namespace VL
