/*
 * Fills two kinds of guild card from the server's records and the master data. The post card shows
 * a post with its holder and keeps its own copy of the post, in which the holder's id follows the
 * member on display; GetPostData therefore tells who holds it now. The member card keeps no data
 * and just shows what Init is given. On both, the whole card is the button.
 */
#include "guild/settings/PartsGuildTopPostItem.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopPostItem> POST_REGISTRATION("PartsGuildTopPostItem");
const RegisterComponent<PartsGuildTopMemberItemInfo> MEMBER_REGISTRATION("PartsGuildTopMemberItemInfo");

// Compared with `post_id`, the key into the master data, and not with the record's own `id`.
constexpr int MASTER_POST = 1;

// Goes from the character to its illustration and then to the face icon. An id that the master
// data does not know leaves the image's sprite unchanged.
void ShowFace(Image& image, int characterID) {
  if (const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID)) {
    image.SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  }
}

}  // namespace

void PartsGuildTopPostItem::Bind(Binder& children) {
  children(_postIconImage, "postIconImage")(_postName, "postName")(_messageText, "messageText");
  children(_targetButton, ".")(_targetIconImage, "targetIconImage")(_targetText, "targetText");
  children(_emptyImage, "emptyImage")(_masterDelegation, "masterDelegation");
}

void PartsGuildTopPostItem::Init(const API::guild_post& postData, const GuildMember* memberData,
                                 Action<> selectUserAction) {
  // The copy has to come before UpdateMemberData, which writes the holder's id into it; the other
  // way round, the id in `postData` would replace that of the member shown.
  _postData = postData;
  if (const StructGuildPost* post = DBManager::Inst().GetGuildPost_ID(postData.post_id)) {
    _postIconImage->LoadSprite(AssetPaths::GetItemPath(post->illust_id));
    _postName->SetText(post->name);
    _messageText->SetText(post->description);
  }
  // Tested before the next line moves the action away, after which it could no longer tell whether
  // there was one.
  _targetButton->SetInteractable(static_cast<bool>(selectUserAction));
  _targetButton->SetOnClick(std::move(selectUserAction));
  UpdateMemberData(memberData);
  // Appears for the master post alone, and there just while the server says that it cannot be set.
  _masterDelegation->SetActive(postData.post_id == MASTER_POST && !postData.can_set);
}

void PartsGuildTopPostItem::UpdateMemberData(const GuildMember* memberData) {
  _emptyImage->SetActive(memberData == nullptr);
  _targetIconImage->SetActive(memberData != nullptr);
  if (memberData) {
    ShowFace(*_targetIconImage, memberData->leader_character_id);
    _targetText->SetText(memberData->name);
  } else {
    _targetText->SetText("EMPTY");
  }
  // An id of 0 stands for a vacant post, so a card that showed user 7 and is then given null
  // reports 0.
  _postData.user_id = memberData ? memberData->user_id : 0;
}

void PartsGuildTopMemberItemInfo::Bind(Binder& children) {
  children(_obj, ".")(_userImage, "userImage")(_userNameText, "userNameText")(_totalPowerText, "totalPowerText");
  children(_lastLoginText, "lastLoginText")(_roleBase, "roleBase")(_roleText, "roleBase/roleText");
  children(_postImage, "postImage");
}

void PartsGuildTopMemberItemInfo::Init(const API::EventGuildIndex::GuildMember& guildMember, Action<> selectAction) {
  // The lookup may find nothing, in which case the portrait is hidden and the texts are still
  // filled in.
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(guildMember.leader_character_id);
  _userImage->SetActive(character != nullptr);
  if (character) _userImage->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  _userNameText->SetText(guildMember.name);
  _totalPowerText->SetText(fmt::format("{} : {}", JP::TotalPower, guildMember.total_power));
  _lastLoginText->SetText(fmt::format("{} : {}", JP::LastLogin, guildMember.last_login));
  // Role 1 is the front; every other value is shown as the back.
  const bool front = guildMember.role == 1;
  _roleBase->LoadSprite(front ? "Textures/ui/guild/attacker_bg" : "Textures/ui/guild/supporter_bg");
  _roleText->SetText(front ? JP::Role_Front : JP::Role_Back);
  _roleText->SetColor(front ? ColorUtils::TextDarkBrownColor : Color::WHITE);
  // A member without a post has an id below 1, which skips the lookup. That case and an id unknown
  // to the master data both end in a hidden post icon.
  const StructGuildPost* post =
      guildMember.post_id >= 1 ? DBManager::Inst().GetGuildPost_ID(guildMember.post_id) : nullptr;
  _postImage->SetActive(post != nullptr);
  if (post) _postImage->LoadSprite(AssetPaths::GetItemPath(post->illust_id));
  // As on the post card, the action is tested before it is moved.
  _obj->SetInteractable(static_cast<bool>(selectAction));
  _obj->SetOnClick(std::move(selectAction));
}

}  // namespace VL
