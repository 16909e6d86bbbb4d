/*
 * Fills a card about one player, from a user search or from an invite request, and offers at most
 * one of its three buttons. An Init overload comes first: it fills the card, remembers the player
 * and hides the buttons. One of the setters then picks the button through ShowButton, which either
 * attaches the action or, when a limitation applies, a warning. Inviting and withdrawing swap the
 * card between two buttons once the server agrees, while approving and cancelling ask in a dialog
 * first.
 */
#include "guild/invite/PartsGuildTopDoInvite.h"

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "guild/top/GuildTopView.h"
#include "home/profile/PartsPlayerFaceIcon.h"
#include "net/APIManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopDoInvite> REGISTRATION("PartsGuildTopDoInvite");

/// The plate of a blocked button: the light one of the secondary buttons, greyed as every disabled button is, under
/// the dark label that reads on it.
constexpr const char* BLOCKED_PLATE = "Skin/small_ivory";

// Both dialog actions do the same, namely close it; with canCancel false the second is passed
// empty.
void Tell(const char* title, std::string_view message, bool canCancel) {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  const Action<> close{dialog, [dialog] { dialog->CloseAndDestroy(); }};
  dialog->Init(title, message, close, canCancel ? close : Action<>());
  dialog->CallOpenPopup();
}

/// Asks, and on OK sends; the dialog closes once the server has agreed, and stays for another try when it has not.
void AskAndSend(const std::string& question, APIRequest& (*send)(int), int userID, Action<> done) {
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init("ADMIT", question,
               {dialog,
                [dialog, send, userID, done] {
                  // The done action is handed to CloseAndDestroy, so it is tied to the dialog's
                  // closing and isn't run on a failure.
                  send(userID)
                      .Then(dialog, [dialog, done] { dialog->CloseAndDestroy(done); })
                      .OnFailure(dialog,
                                 [](const std::string& failure) { LogError("PartsGuildTopDoInvite", failure); });
                }},
               {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

// Free functions with the signature AskAndSend takes; a pointer to an APIManager member function
// wouldn't fit it.
APIRequest& Approve(int userID) { return APIManager::Inst().SendGuildRecruitApprovalJoinRequestApi(userID); }
APIRequest& CancelInvitation(int userID) { return APIManager::Inst().SendGuildRecruitCancelInvitRequestApi(userID); }

}  // namespace

void PartsGuildTopDoInvite::Bind(Binder& children) {
  children(_userName, "userName")(_totalPower, "totalPower")(_loginTitle, "loginTitle")(_loginText, "loginText");
  children(_messageText, "messageText")(_faceIconPos, "faceIconPos");
  children(_entryTime, "entryTime")(_entryTimeCheckImage, "entryTimeCheckImage");
  children(_cancelButton, "cancelButton")(_invitationButton, "invitationButton");
  children(_invitationRemoveButton, "invitationRemoveButton");
  // The original plate, label colour and outlines are saved here, before a blocked look can
  // replace them. SetBlockedLook restores from them by the same index, so Buttons() has to keep
  // its order.
  const std::array<Ref<EffectButton>, 3> buttons = Buttons();
  for (size_t index = 0; index < buttons.size(); ++index) {
    const Ref<Text>& label = buttons[index]->ButtonText();
    _looks[index] = {buttons[index]->MainTex()->GetSprite(), label->GetColor(), label->Outlines()};
  }
}

// Changes appearance alone; whether a click acts or warns is decided in ShowButton.
void PartsGuildTopDoInvite::SetBlockedLook(size_t index, bool isBlocked) {
  EffectButton& button = *Buttons()[index];
  const ButtonLook& look = _looks[index];
  Text& label = *button.ButtonText();
  if (isBlocked) {
    button.MainTex()->LoadSprite(BLOCKED_PLATE);
    button.MainTex()->SetColor(button.Colors().disabled);
    label.SetOutlines({});
    // Darkened as the label of a disabled button is, by what the plate's grey lacks of white.
    const Color ink = ColorUtils::TextDarkBrownColor, grey = button.Colors().disabled;
    // With a grey of 0.8 the plate lacks 0.2 of white, so an ink channel of 0.5 becomes 0.3 and
    // one of 0.1 stops at 0 instead of going negative. Alpha is kept.
    button.InitTextColor({std::max(0.0f, ink.r - (1 - grey.r)), std::max(0.0f, ink.g - (1 - grey.g)),
                          std::max(0.0f, ink.b - (1 - grey.b)), ink.a});
  } else {
    // Undoes each change of the other branch: plate, tint, outlines and label colour.
    button.MainTex()->SetSprite(look.plate);
    button.MainTex()->SetColor(Color::WHITE);
    label.SetOutlines(look.outlines);
    button.InitTextColor(look.label);
  }
}

void PartsGuildTopDoInvite::Init(const API::EventSearchUser::Users& userData) {
  Init_Inner(userData.name, userData.user_id, userData.total_power, userData.leader_character_id, userData.entry_12,
             userData.entry_21, userData.entry_23, userData.comment);
  _loginTitle->SetText(JP::LoginType);
  // A search result carries an activity code that needs a label, whereas an invite request brings
  // its last login as text to show directly.
  _loginText->SetText(GuildTopUtils::LabelOf(GuildTopUtils::GuildInfoType::LOGIN_TYPE, userData.activity));
}

void PartsGuildTopDoInvite::Init(const API::EventGuildRecruit::InviteRequests& inviteRequestData) {
  Init_Inner(inviteRequestData.name, inviteRequestData.user_id, inviteRequestData.total_power,
             inviteRequestData.leader_character_id, inviteRequestData.entry_12, inviteRequestData.entry_21,
             inviteRequestData.entry_23, inviteRequestData.comment);
  _loginTitle->SetText(JP::LastLogin);
  _loginText->SetText(inviteRequestData.last_login);
}

void PartsGuildTopDoInvite::Init_Inner(std::string_view userName, int userID, int power, int leaderCharaID,
                                       bool entry12, bool entry21, bool entry23, std::string_view comment) {
  _userName->SetText(userName);
  // Reset first so that nothing of a player shown earlier remains in fields not set below.
  // SetAgreeInviteRequestButton later copies this record to add the new member.
  _player = {};
  _player.user_id = userID;
  _player.name = userName;
  _player.leader_character_id = leaderCharaID;
  _player.total_power = power;
  _totalPower->SetText("総戦力 : " + std::to_string(power));
  // The icon is created on the first call and then refilled, so a reused card doesn't stack icons.
  if (!_partsPlayerFaceIcon) {
    _partsPlayerFaceIcon = Instantiate<PartsPlayerFaceIcon>("PartsPlayerFaceIcon", *_faceIconPos);
  }
  _partsPlayerFaceIcon->Init(userID, leaderCharaID);
  API::ArenaEntries entries;
  entries.entry_12 = entry12;
  entries.entry_21 = entry21;
  entries.entry_23 = entry23;
  GuildEntrySlots::Show(_entryTime, _entryTimeCheckImage, entries);
  _messageText->SetText(comment);
  // Back to neutral: hidden, without a click action and in the normal look. A reused card thus
  // can't act on its former player before a setter chooses a button.
  const std::array<Ref<EffectButton>, 3> buttons = Buttons();
  for (size_t index = 0; index < buttons.size(); ++index) {
    buttons[index]->SetActive(false);
    buttons[index]->SetOnClick({});
    SetBlockedLook(index, false);
  }
}

// Makes this the one visible button of the three. A closed button stays clickable so that it can
// explain itself. The dims flag matters just for a closed one: true gives it the blocked look,
// false keeps the normal look although a click still warns.
void PartsGuildTopDoInvite::ShowButton(EffectButton& button, bool isOpen, bool dims, std::string_view regulationMessage,
                                       Action<> action) {
  const std::array<Ref<EffectButton>, 3> buttons = Buttons();
  for (size_t index = 0; index < buttons.size(); ++index) {
    const bool isShown = buttons[index].Get() == &button;
    buttons[index]->SetActive(isShown);
    if (isShown) SetBlockedLook(index, !isOpen && dims);
  }
  if (isOpen) {
    button.SetOnClick(std::move(action));
  } else {
    // Copied into a string because the view may no longer be valid when the click comes.
    const std::string message(regulationMessage);
    button.SetOnClick(this, [message] { Tell("WARNING", message, true); });
  }
}

void PartsGuildTopDoInvite::SetInvitationButton(int userID, int moveLimitation, std::string_view regulationMessage) {
  _invitationButton->SetLabel(JP::Invite);
  // An owned copy, since the message is needed again after the server's reply, when the next
  // button is set up.
  const std::string message(regulationMessage);
  ShowButton(*_invitationButton, moveLimitation == 0, true, message,
             {this, [this, userID, moveLimitation, message] {
                const API::EventGuildIndex& guild = GuildTopView::guildTopIndexParamData();
                // Checked at the click, as the member list can change while the card is on
                // display. With 30 of 30 members the caution appears and nothing is sent.
                if (std::ssize(guild.guild_members) >= guild.guild.max_member) {
                  Tell("CAUTION", JP::GuildTop_RecruitCautionMessageText, false);
                  return;
                }
                // On success the card switches to the button that withdraws the invitation, with
                // the same limitation and message passed on.
                APIManager::Inst()
                    .SendGuildRecruitDoInviteRequestApi(userID)
                    .Then(this, [this, userID, moveLimitation,
                                 message] { SetInvitationRemoveButton(userID, moveLimitation, message); })
                    .OnFailure(this, [](const std::string& failure) { LogError("PartsGuildTopDoInvite", failure); });
              }});
}

// The counterpart of SetInvitationButton: each sets up the other after a successful call, so the
// player can go back and forth. The member count isn't checked here.
void PartsGuildTopDoInvite::SetInvitationRemoveButton(int userID, int moveLimitation,
                                                      std::string_view regulationMessage) {
  const std::string message(regulationMessage);
  ShowButton(*_invitationRemoveButton, moveLimitation == 0, true, message,
             {this, [this, userID, moveLimitation, message] {
                // A failure is logged and the button stays, ready for another click.
                APIManager::Inst()
                    .SendGuildRecruitCancelInvitRequestApi(userID)
                    .Then(this, [this, userID, moveLimitation,
                                 message] { SetInvitationButton(userID, moveLimitation, message); })
                    .OnFailure(this, [](const std::string& failure) { LogError("PartsGuildTopDoInvite", failure); });
              }});
}

void PartsGuildTopDoInvite::SetAgreeInviteRequestButton(std::string_view userName, int userID, int moveLimitation,
                                                        std::string_view regulationMessage) {
  // Approval borrows the invitation button under another label; SetInvitationButton sets its own
  // label again.
  _invitationButton->SetLabel(JP::Approval);
  const std::string question = Strings::Format(JP::GuildTop_ApprovalJoinText, userName);
  // The player is copied into the action, so a later Init for someone else doesn't change who is
  // added. With dims false a limited approval keeps its normal look and warns when clicked.
  ShowButton(*_invitationButton, moveLimitation == 0, false, regulationMessage,
             {this, [question, userID, player = _player] {
                // The count and the full-guild checks of the guild on display go by its members.
                GuildTopView::GuildMember member;
                // Fills the guild_member part from the card's record; whatever GuildMember adds to
                // it keeps its initial value.
                static_cast<API::guild_member&>(member) = player;
                // The member is added after the server has approved. Unowned keeps this step from
                // being bound to the card.
                AskAndSend(question, &Approve, userID, Unowned([member] { GuildTopView::AddGuildMemberData(member); }));
              }});
}

void PartsGuildTopDoInvite::SetCancelButton(const API::EventGuildRecruit::InviteRequests& requestUserData,
                                            const API::EventGuildRecruit& recruitData, Action<> cancelAction) {
  const std::string question = Strings::Format(JP::GuildTop_RecruitUserCancelText, requestUserData.name);
  const int userID = requestUserData.user_id;
  // The caller's cancelAction serves as the done step, so it runs after the server has accepted
  // the cancellation and not when the question is dismissed.
  ShowButton(
      *_cancelButton, recruitData.moveLimitation < 1, true, recruitData.regulationMessage,
      {this, [question, userID, cancelAction] { AskAndSend(question, &CancelInvitation, userID, cancelAction); }});
}

}  // namespace VL
