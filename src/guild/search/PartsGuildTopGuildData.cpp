/*
 * Draws one guild as a card and gives it a single action. The Init_ methods unpack a server record
 * into the shared Init, which fills in the texts and images, and then call one of the three
 * Set...Button methods, which show one button and hide the other. After a join request or a
 * withdrawal goes through, Remove destroys the card and tells the listener the guild's id;
 * accepting an invitation does not go through Remove.
 */
#include "guild/search/PartsGuildTopGuildData.h"

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopGuildData> REGISTRATION("PartsGuildTopGuildData");

using Type = GuildTopUtils::GuildInfoType;

}  // namespace

void PartsGuildTopGuildData::Bind(Binder& children) {
  children(_guildRank, "guildRank")(_guildName, "guildName")(_guildLv, "guildLv");
  children(_guildCharaImageBase, "guildCharaImageBase")(_guildCharaImage, "guildCharaImage");
  children(_styleText, "styleText")(_experienceText, "experienceText")(_roleText, "roleText");
  children(_autoJoinText, "autoJoinText")(_entryTime, "entryTime")(_entryTimeCheckImage, "entryTimeCheckImage");
  children(_messageText, "messageText")(_requestButton, "requestButton")(_deleteButton, "deleteButton");
}

void PartsGuildTopGuildData::Init(BPresenter*, std::string_view guildName, int guildID, int readerCharaID, int guildLv,
                                  int guildRank, bool entry1, bool entry2, bool entry3, int mood, int experience,
                                  int role, int autoJoin, std::string_view comment) {
  _guildRank->LoadSprite(AssetPaths::GetGuildRankIconPath(static_cast<EGuildRank>(guildRank)));
  _guildName->SetText(guildName);
  _guildLv->SetText(JP::Lv + std::to_string(guildLv));
  // The lambda holds only the id, so a tap needs none of the card's fields.
  _guildCharaImageBase->SetOnClick(this, [guildID] { MVPManager::Inst().CallGuild(guildID, false); });
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(readerCharaID);
  // Without a character row the face is hidden, but the base around it stays and still leads to
  // the guild's page.
  _guildCharaImage->SetActive(character != nullptr);
  if (character) _guildCharaImage->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  // The three flags are gathered into the record type that GuildEntrySlots reads, so that the card
  // shares its order of times and its check images.
  API::ArenaEntries entries;
  entries.entry_12 = entry1;
  entries.entry_21 = entry2;
  entries.entry_23 = entry3;
  GuildEntrySlots::Show(_entryTime, _entryTimeCheckImage, entries);
  _styleText->SetText(GuildTopUtils::LabelOf(Type::MOOD, mood));
  // The experience values start at 1; a guild that has never set one is shown as the first.
  _experienceText->SetText(GuildTopUtils::LabelOf(Type::EXPERIENCE, std::max(experience, 1)));
  _roleText->SetText(GuildTopUtils::LabelOf(Type::ROLE, role));
  _autoJoinText->SetText(GuildTopUtils::LabelOf(Type::AUTO_JOIN, autoJoin));
  _messageText->SetText(comment);
}

void PartsGuildTopGuildData::Init_JoinRequest(BPresenter* presenter, const API::EventSearchGuild::Guilds& guilds) {
  Init(presenter, guilds.name, guilds.guild_id, guilds.favorite_character_id, guilds.lv, guilds.rank, guilds.entry_12,
       guilds.entry_21, guilds.entry_23, guilds.mood, guilds.experience, guilds.role, guilds.auto_join, guilds.comment);
  // A guild that has already invited the player gets the accepting button; auto_join matters only
  // in the other case.
  if (guilds.is_requesting_invite) {
    SetAgreeInviteRequestButton(guilds.name, guilds.guild_id);
  } else {
    SetRequestButton(guilds.name, guilds.guild_id, guilds.auto_join);
  }
}

void PartsGuildTopGuildData::Init_JoinRequest(BPresenter* presenter,
                                              const API::EventUserRecruit::Request& requestData) {
  Init(presenter, requestData.name, requestData.guild_id, requestData.favorite_character_id, requestData.lv,
       requestData.rank, requestData.entry_12, requestData.entry_21, requestData.entry_23, requestData.mood,
       requestData.experience, requestData.role, requestData.auto_join, requestData.comment);
  // Each record in this list is an invitation already, so there is no flag to test.
  SetAgreeInviteRequestButton(requestData.name, requestData.guild_id);
}

void PartsGuildTopGuildData::Init_DeleteRequest(BPresenter* presenter, bool isRequestView,
                                                const API::EventUserRecruit::Request& requestData) {
  Init(presenter, requestData.name, requestData.guild_id, requestData.favorite_character_id, requestData.lv,
       requestData.rank, requestData.entry_12, requestData.entry_21, requestData.entry_23, requestData.mood,
       requestData.experience, requestData.role, requestData.auto_join, requestData.comment);
  SetDeleteButton(isRequestView, requestData.name, requestData.guild_id);
}

void PartsGuildTopGuildData::SetRequestButton(std::string_view guildName, int guildID, int autoJoin) {
  // Both buttons are bound on each card, so each setter switches both; otherwise one left active
  // by an earlier call would stay beside the new one.
  _deleteButton->SetActive(false);
  _requestButton->SetActive(true);
  // An autoJoin of 1 is labelled as joining at once, and any other value as a request.
  _requestButton->SetLabel(autoJoin == 1 ? JP::Join : JP::Request);
  // The view may point at text that is gone by the time of the tap, so the lambda needs a string
  // of its own.
  const std::string name(guildName);
  _requestButton->SetOnClick(this, [this, name, guildID, autoJoin] {
    // The first callback captures nothing and so does not depend on the card, which the second one
    // destroys.
    GuildTopUtils::CallUserRecruitDoJoinRequest(autoJoin, name, guildID,
                                                [](bool isJoined) {
                                                  if (isJoined) GuildTopUtils::ShowJoinedGuild();
                                                },
                                                {this, [this, guildID](bool isJoined) {
                                                   if (!isJoined) _requestButton->SetLabel(JP::Requesting);
                                                   // This comes last because it destroys the card; no
                                                   // field may be touched after it.
                                                   Remove(guildID);
                                                 }});
  });
}

void PartsGuildTopGuildData::SetAgreeInviteRequestButton(std::string_view guildName, int guildID) {
  _deleteButton->SetActive(false);
  _requestButton->SetActive(true);
  _requestButton->SetLabel(JP::Join);
  const std::string name(guildName);
  // Neither the card nor its fields are captured here, as accepting leaves the card's removal to
  // others.
  _requestButton->SetOnClick(this, [name, guildID] { GuildTopUtils::CallUserAgreeInviteRequestButton(name, guildID); });
}

void PartsGuildTopGuildData::SetDeleteButton(bool, std::string_view guildName, int guildID) {
  _requestButton->SetActive(false);
  _deleteButton->SetActive(true);
  // The question is built now, while guildName is still valid, and the finished string is what the
  // tap handler keeps.
  const std::string question = Strings::Format(JP::GuildTop_CancelJoinRequestText, guildName);
  _deleteButton->SetOnClick(this, [this, question, guildID] {
    const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
    dialog->Init("REQUEST", question,
                 {this,
                  [this, dialog, guildID] {
                    // The dialog stays open while the withdrawal is under way. The reply closes it
                    // before removing the card, since the card must still exist for the callback
                    // to finish its other work.
                    APIManager::Inst().SendUserRecruitCancelJoinRequestApi(guildID).Then(this, [this, dialog, guildID] {
                      dialog->CloseAndDestroy();
                      Remove(guildID);
                    });
                  }},
                 {dialog, [dialog] { dialog->CloseAndDestroy(); }});
    dialog->CallOpenPopup();
  });
}

void PartsGuildTopGuildData::Remove(int guildID) {
  // The action is copied to the stack because destroying the node can take this object and its
  // _removedAction with it. The listener is called afterwards, so it hears of the removal once the
  // node has been told to go.
  const Action<int> removed = _removedAction;
  GetNode().Destroy();
  removed(guildID);
}

}  // namespace VL
