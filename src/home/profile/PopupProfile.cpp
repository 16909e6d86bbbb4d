/*
 * Fetches a user's data from the server, shows it full screen and sends each button on to its
 * work. Open and Reopen both go through Init, which stores the record and calls UpdateView to draw
 * the screen from it. The editing and title popups share that record and call UpdateView back once
 * they have changed it, while a follow changes it here. What the follow button does, and whether
 * the edit buttons show, depends on whether the record's id is the player's own.
 */
#include "home/profile/PopupProfile.h"

#include <algorithm>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "app/screen/SharedScreenState.h"
#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/Openers.h"
#include "home/follow/PopupFollowList.h"
#include "home/mypage/MypagePresenter.h"
#include "home/profile/PopupProfileSelectTitle.h"
#include "home/profile/PopupProfileUserNameSetting.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "platform/Device.h"
#include "player/UserDataManager.h"
#include "player/records/FieldReader.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupProfile> REGISTRATION("PopupProfile");

constexpr int PLAIN_STAND = 1;
constexpr int DYNAMIS_STAND = 3;

}  // namespace

void PopupProfile::Open(int userID, Action<> onEnd) {
  // The popup does not exist until the reply is here, so the request hangs on MVPManager instead
  // of on a popup.
  APIManager::Inst().SendUserTopApi(userID).Then(&MVPManager::Inst(), [userID, onEnd](const Json& reply) {
    API::EventUserTop profile(reply);
    const Ref<PopupProfile> popup = Create();
    popup->Init(userID, std::move(profile), onEnd);
    popup->CallOpenPopup();
  });
}

void PopupProfile::Reopen(Action<> reopened) {
  APIManager::Inst().SendUserTopApi(_userID).Then(this, [this, reopened](const Json& reply) {
    // Init has already resolved _userID, so a profile opened with 0 asks for the player's real id
    // here. The empty callback replaces the earlier onEnd, which a reopened profile no longer
    // runs.
    Init(_userID, API::EventUserTop(reply), {});
    CallOpenPopup();
    if (reopened) reopened();
  });
}

void PopupProfile::Bind(Binder& children) {
  children(_idText, "idText")(_playerName, "playerName")(_messageText, "messageText");
  children(_titleLine, "titleLine")(_titleIcon, "titleIcon")(_titleText, "titleText");
  children(_characterImage, "characterImage")(_changeButton, "changeButton");
  children(_guildButton, "guildButton")(_guildNameText, "guildName")(_guildRankIcon, "guildRank");
  children(_totalAttackValueText, "totalPower/value")(_titleCntValueText, "titleCount/value");
  children(_winCntValueText, "winCount/value")(_followButton, "followButton");
  children(_nameEditButton, "nameEditButton")(_messageEditButton, "messageEditButton");

  _nameEditButton->OnClick(this, &PopupProfile::EditNameAndMessage);
  _messageEditButton->OnClick(this, &PopupProfile::EditNameAndMessage);
  _changeButton->OnClick(this, &PopupProfile::ChangeFavorite);
  _guildButton->OnClick(this, &PopupProfile::VisitGuild);
  // The choice is made at the tap, since the profile to judge by arrives only with Init.
  _followButton->OnClick(this, [this] { IsAdminUser() ? OpenFollowList() : ToggleFollow(); });
  children.Get<EffectButton>("idCopyButton").OnClick(this, &PopupProfile::CopyID);
  children.Get<EffectButton>("titleButton").OnClick(this, &PopupProfile::OpenTitles);
  children.Get<EffectButton>("backButton").OnClick(this, &PopupProfile::ProfileEnd);
  children.Get<EffectButton>("boardButton").OnClick(this, [this] {
    Openers::Open(Opener::PersonalBoard, {.userID = _profile->user_status.id});
  });
}

void PopupProfile::Init(int userID, API::EventUserTop eventUserTop, Action<> onEnd) {
  PopupBaseFullScreen::Init();
  _userID = userID < 1 ? UserDataManager::Inst().GetUserID() : userID;
  // Each Init makes a new shared record. A popup that was given the previous one would edit that,
  // and not what is shown here.
  _profile = std::make_shared<API::EventUserTop>(std::move(eventUserTop));
  _onEnd = std::move(onEnd);
  UpdateView();
}

// Goes by the id in the reply, not by _userID, so the record must be set before this is called.
bool PopupProfile::IsAdminUser() const { return _profile->user_status.id == UserDataManager::Inst().GetUserID(); }

void PopupProfile::UpdateView() {
  const API::EventUserTop::UserStatus& status = _profile->user_status;
  _idText->SetText(fmt::format("ID {}", status.id));
  _playerName->SetText(status.name);
  // The stock greeting is only shown: the record keeps its empty comment, and the editing popup
  // starts from that.
  _messageText->SetText(status.comment.empty() ? "よろしくお願いします！" : status.comment);
  _totalAttackValueText->SetText(std::to_string(_profile->total_power));
  _titleCntValueText->SetText(std::to_string(_profile->title_count));
  _winCntValueText->SetText(std::to_string(_profile->total_win_count));
  ShowTitle();
  ShowFavorite();
  ShowGuild();

  for (const auto& button : {_nameEditButton, _messageEditButton, _changeButton}) button->SetActive(IsAdminUser());
  if (IsAdminUser()) {
    _followButton->SetLabel("フォローリスト");
  } else {
    // The flag tells what a tap will do: at 1 the label offers to follow, at 0 it says that the
    // player follows already.
    _followButton->SetLabel(_profile->can_follow != 0 ? "フォローする" : "フォロー中");
  }
}

void PopupProfile::ShowTitle() {
  const StructTitle* title = FindPersonalTitle(_profile->user_status.title_id);
  // An id that finds no title hides the whole line.
  _titleLine->SetActive(title != nullptr);
  if (!title) return;
  _titleText->SetText(title->name);
  _titleIcon->LoadSprite(AssetPaths::GetItemPath(title->illust_id));
}

void PopupProfile::ShowFavorite() {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(_profile->user_status.favorite_character_id);
  // The result is null when either lookup fails, so past the return below character is known to be
  // set too.
  const StructIllust* illust = character ? DBManager::Inst().GetIllust_ID(character->illust_id) : nullptr;
  _characterImage->SetActive(illust != nullptr);
  if (!illust) return;
  _characterImage->SetSprite(AssetManager::LoadCharacterStand(
      character->illust_id, illust->dynamis_enable != 0 ? DYNAMIS_STAND : PLAIN_STAND));
}

void PopupProfile::ShowGuild() {
  const API::EventUserTop::Guild& guild = _profile->guild;
  _guildNameText->SetText(guild.name);
  _guildRankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(static_cast<EGuildRank>(guild.rank)));
}

void PopupProfile::CopyID() {
  Device::Inst().SetClipboard(std::to_string(_userID));
  PopupCommonSlide::Show("IDをコピーしました。");
}

void PopupProfile::EditNameAndMessage() {
  const Ref<PopupProfileUserNameSetting> popup = PopupProfileUserNameSetting::Create();
  popup->Init(_profile, {this, &PopupProfile::UpdateView});
  popup->CallOpenPopup();
}

void PopupProfile::ChangeFavorite() {
  if (const Ref<MypagePresenter> home = MypagePresenter::Find()) {
    home->SavePopup();
  } else {
    // With no home screen to keep it, the profile would lie over the character list.
    ProfileEnd();
  }
  MVPManager::Inst().ChangeView(EUINames::UICharacterList, true);
}

void PopupProfile::OpenTitles() {
  // The list is fetched for the user on show, so other players' titles can be looked at too;
  // IsAdminUser only decides whether the rows take taps.
  APIManager::Inst().SendUserTitleApi(_profile->user_status.id).Then(this, [this](const Json& reply) {
    std::vector<int> titleIDs;
    FieldReader{reply}("title_ids", titleIDs);
    const Ref<PopupProfileSelectTitle> popup = PopupProfileSelectTitle::Create();
    popup->Init(_profile, IsAdminUser(), titleIDs, {this, &PopupProfile::UpdateView});
    popup->CallOpenPopup();
  });
}

void PopupProfile::OpenFollowList() {
  APIManager::Inst().SendFriendFollowListApi().Then(this, [](const Json& reply) {
    std::vector<follow_list> follows;
    FieldReader{reply}.Maps("follow_list", follows);
    const Ref<PopupFollowList> popup = PopupFollowList::Create();
    popup->Init(std::move(follows));
    popup->CallOpenPopup();
  });
}

void PopupProfile::ToggleFollow() {
  const int userID = _profile->user_status.id;
  // Taken before the request goes out, so that the reply handler sets the flag to match what was
  // asked. With can_follow at 1 the follow call is sent, the flag becomes 0 and UpdateView
  // relabels the button.
  const bool isFollow = _profile->can_follow != 0;
  APIManager& api = APIManager::Inst();
  (isFollow ? api.SendFriendFollowApi(userID) : api.SendFriendUnFollowApi(userID)).Then(this, [this, isFollow] {
    _profile->can_follow = isFollow ? 0 : 1;
    UpdateView();
  });
}

void PopupProfile::VisitGuild() {
  // Worked out first, while the popup is still there, as ProfileEnd destroys it. The player's own
  // guild is asked for as 0.
  const int guildID = IsAdminUser() ? 0 : _profile->guild.id;
  SharedScreenState::Inst().jumpGuildID.clear();
  CloseTheWayHere();
  ProfileEnd();
  MVPManager::Inst().CallGuild(guildID, false);
}

void PopupProfile::CloseTheWayHere() {
  // The follow list, the search and the player's own profile that led here would stay over the guild screen. A
  // profile ends as its back button ends it, so that what opened it (the menu) goes too.
  constexpr std::string_view LISTS[] = {"PopupFollowUserSearch", "PopupFollowList"};
  // A copy is walked because the loop closes popups and so changes the canvas's children. This
  // popup is skipped, as VisitGuild ends it afterwards.
  for (const Ref<Node>& popup : MVPManager::Inst().SubCanvas().CopyOfChildren()) {
    if (!popup || popup.Get() == &GetNode()) continue;
    if (auto* profile = popup->GetComponent<PopupProfile>()) {
      profile->ProfileEnd();
    } else if (std::ranges::find(LISTS, popup->Name()) != std::end(LISTS)) {
      popup->DestroyNow();
    }
  }
}

void PopupProfile::ProfileEnd() { CloseAndDestroy(_onEnd); }

}  // namespace VL
