/*
 * Drives the entry panel of the guild search popup: it draws the scout sheet, opens its editors,
 * registers or withdraws it on the board, and opens the invitation list. The button handlers share
 * one sheet object, which the editors change in place before UpdateView redraws it and which the
 * entry button reads only at the tap. The entry button switches between registering and
 * withdrawing as the server confirms each step.
 */
#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/BPresenter.h"
#include "assets/AssetManager.h"
#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/search/PopupGuildTopGuildInviteList.h"
#include "guild/search/PopupGuildTopMessageEditWindow.h"
#include "guild/search/PopupGuildTopSearchGuild.h"
#include "guild/search/PopupGuildTopUserSearchEdit.h"
#include "guild/top/GuildTopView.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using Type = GuildTopUtils::GuildInfoType;

// Makes a new popup each time over the same shared lists, so a request withdrawn earlier stays
// gone, while the pages start from 1 again.
void OpenInviteList(BPresenter* presenter, const std::shared_ptr<API::EventUserRecruit>& recruitData) {
  const Ref<PopupGuildTopGuildInviteList> list = PopupGuildTopGuildInviteList::Create();
  list->Init(presenter, recruitData);
  list->CallOpenPopup();
}

}  // namespace

void PopupGuildTopSearchGuild::EntryInfo::Bind(Binder& children) {
  children(obj, "entryInfoBase")(_userName, "entryInfoBase/userName")(_totalPower, "entryInfoBase/totalPower");
  children(_userImage, "entryInfoBase/userImage")(_roleText, "entryInfoBase/roleText");
  children(_loginTypeText, "entryInfoBase/loginTypeText")(_styleText, "entryInfoBase/styleText");
  children(_entryTime, "entryInfoBase/entryTime")(_entryTimeCheckImage, "entryInfoBase/entryTimeCheckImage");
  children(_messageText, "entryInfoBase/messageText")(_messageEditButton, "entryInfoBase/messageEditButton");
  children(_editButton, "entryInfoBase/editButton")(_entryButton, "entryInfoBase/entryButton");
  children(_inviteListButton, "entryInfoBase/inviteListButton")(_balloon, "entryInfoBase/inviteListButton/balloon");
}

void PopupGuildTopSearchGuild::EntryInfo::Init(PopupGuildTopSearchGuild& owner, BPresenter* presenter,
                                               const API::EventUserRecruit& recruitData,
                                               const std::shared_ptr<API::EventScoutSheet>& scoutSheetData,
                                               bool isOpenInvite) {
  // The handlers capture this pointer by value, which keeps the sheet alive for them; the
  // parameter is a reference and may be gone when they run.
  const std::shared_ptr<API::EventScoutSheet> sheet = scoutSheetData;
  // Written into the sheet itself and not just shown, so a player who never edits the comment
  // registers with this default text.
  if (sheet->comment.empty()) sheet->comment = JP::GuildTop_PersonalEdit_DefaultMessageText;
  UpdateView(*sheet);
  _messageEditButton->SetOnClick(&owner, [this, &owner, sheet] {
    const Ref<PopupGuildTopMessageEditWindow> editor = PopupGuildTopMessageEditWindow::Create();
    editor->Init(sheet->comment, {&owner, [this, sheet](const std::string& comment) {
                                    // Changes only the local sheet and the panel. A sheet already
                                    // on the board keeps its old comment until the player
                                    // registers again.
                                    sheet->comment = comment;
                                    UpdateView(*sheet);
                                  }});
    editor->CallOpenPopup();
  });
  _editButton->SetOnClick(&owner, [this, &owner, sheet] {
    const Ref<PopupGuildTopUserSearchEdit> editor = PopupGuildTopUserSearchEdit::Create();
    // The edit is copied into the shared sheet instead of replacing the pointer, so the comment
    // editor and the entry button, which hold the same pointer, see it too.
    editor->Init(sheet, {&owner, [this, editor, sheet](const API::EventScoutSheet& edited) {
                           editor->CloseAndDestroy();
                           *sheet = edited;
                           UpdateView(*sheet);
                         }});
    editor->CallOpenPopup();
  });
  // The starting state comes from the reply just received, not from earlier taps.
  // `_registeredSheet` is passed by reference for a later registration to write to, so the owner
  // must outlive the handlers.
  ChangeEntryButton(owner, recruitData.is_recruiting, sheet, owner._registeredSheet);
  // Counts invitations only, not the player's own requests. With none the balloon is hidden, so
  // its old number need not be cleared.
  _balloon->SetActive(!recruitData.invite_requests.empty());
  if (!recruitData.invite_requests.empty()) {
    _balloon->Find("count")->GetComponent<Text>()->SetText(std::to_string(recruitData.invite_requests.size()));
  }
  _inviteListButton->SetInteractable(true);
  const Ref<BPresenter> shownFor = presenter;
  // One copy serves the tap and the immediate opening alike. The list popup sorts it and erases
  // withdrawn requests from it, so it must be shared and not copied again per opening. The next
  // opening of the entry tab starts from a new reply.
  const auto lists = std::make_shared<API::EventUserRecruit>(recruitData);
  _inviteListButton->SetOnClick(&owner, [shownFor, lists] { OpenInviteList(shownFor.Get(), lists); });
  if (isOpenInvite) OpenInviteList(presenter, lists);
}

// Joins two sources: name, power and portrait come from the player's row among the members of the
// guild on display, and everything else from the sheet. It can be called after any edit, as it
// sets each label anew.
void PopupGuildTopSearchGuild::EntryInfo::UpdateView(const API::EventScoutSheet& scoutSheetData) {
  const std::vector<API::EventGuildIndex::GuildMember>& members = GuildTopView::guildTopIndexParamData().guild_members;
  const int myID = UserDataManager::Inst().GetUserID();
  const auto me = std::ranges::find(members, myID, &API::EventGuildIndex::GuildMember::user_id);
  // Only the guild on display lists the player; shown from elsewhere, the sheet goes without its owner.
  const StructCharacter* character =
      me == members.end() ? nullptr : DBManager::Inst().GetCharacter_ID(me->leader_character_id);
  _userName->SetText(me == members.end() ? std::string() : me->name);
  _totalPower->SetText(me == members.end() ? std::string() : "総戦力 : " + std::to_string(me->total_power));
  // The portrait is hidden both when the player is not among the members and when no character is
  // found for the leader id, so that no earlier picture is left standing.
  _userImage->SetActive(character != nullptr);
  if (character) _userImage->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  GuildEntrySlots::Show(_entryTime, _entryTimeCheckImage, scoutSheetData);
  _roleText->SetText(GuildTopUtils::LabelOf(Type::ROLE, scoutSheetData.role));
  _styleText->SetText(GuildTopUtils::LabelOf(Type::MOOD, scoutSheetData.style));
  _loginTypeText->SetText(GuildTopUtils::LabelOf(Type::LOGIN_TYPE, scoutSheetData.activity));
  _messageText->SetText(scoutSheetData.comment);
}

// Gives the button one of two states, each with the handler that leads to the other: withdraw
// while recruiting, register otherwise. A handler calls this method again only when its request
// has succeeded, so after a failure, which is just logged, the button keeps its look and can be
// tapped again.
void PopupGuildTopSearchGuild::EntryInfo::ChangeEntryButton(PopupGuildTopSearchGuild& owner, bool isRecruiting,
                                                            const std::shared_ptr<API::EventScoutSheet>& setScoutData,
                                                            API::EventScoutSheet& myScoutData) {
  const std::shared_ptr<API::EventScoutSheet> sheet = setScoutData;
  if (isRecruiting) {
    _entryButton->MainTex()->LoadSprite("Textures/common/button/btn_black");
    _entryButton->InitTextColor(Color::WHITE);
    _entryButton->ButtonText()->SetOutlineEnabled(true);
    _entryButton->SetLabel("取り下げる");
    _entryButton->SetOnClick(&owner, [this, &owner, sheet, &myScoutData] {
      APIManager::Inst()
          .SendUserRecruitCancelScoutBoardApi()
          .Then(&owner, [this, &owner, sheet, &myScoutData] { ChangeEntryButton(owner, false, sheet, myScoutData); })
          .OnFailure(&owner, [](const std::string& failure) { LogError("PopupGuildTopSearchGuild", failure); });
    });
    return;
  }
  _entryButton->MainTex()->LoadSprite("Textures/common/button/btn_white");
  _entryButton->InitTextColor(ColorUtils::TextDarkBrownColor);
  // A dark label on the white plate reads without the edge that the white one needs on black.
  _entryButton->ButtonText()->SetOutlineEnabled(false);
  _entryButton->SetLabel("登録する");
  _entryButton->SetOnClick(&owner, [this, &owner, sheet, &myScoutData] {
    // A snapshot, because the shared sheet may be edited while the request is under way. What is
    // recorded on success is then what was sent, not the newer edit.
    const API::EventScoutSheet sent = *sheet;
    APIManager::Inst()
        .SendUserRecruitDoEntryScoutBoardApi(GuildEntrySlots::RequestIds(sent), sent.activity, sent.style, sent.role,
                                             sent.comment)
        .Then(&owner,
              [this, &owner, sheet, sent, &myScoutData] {
                // Written only on success, so a failed registration leaves the record of the
                // previous one as it was.
                myScoutData = sent;
                ChangeEntryButton(owner, true, sheet, myScoutData);
                // Registration is open to a guild master as well; the notice merely follows once
                // it has gone through.
                if (GuildTopView::IsGuildMaster()) {
                  const Ref<PopupDialogSmall> notice = PopupDialogSmall::Create();
                  notice->Init("ENTRY", JP::GuildTop_RecruitGuildMasterMessage,
                               {notice, [notice] { notice->CloseAndDestroy(); }});
                  notice->CallOpenPopup();
                }
              })
        .OnFailure(&owner, [](const std::string& failure) { LogError("PopupGuildTopSearchGuild", failure); });
  });
}

}  // namespace VL
