#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "guild/search/GuildEntrySlots.h"
#include "net/replies/EventSearchGuild.h"
#include "net/replies/EventUserRecruit.h"

namespace VL {

class BPresenter;
class EffectButton;
class Image;
class Text;

/// A guild in the search or the invitation list: its rank, name, leader's face, recruiting profile, arena times and
/// comment, with one button to join it, to accept its invitation or to withdraw the player's request. The face leads to
/// the guild's page.
class PartsGuildTopGuildData : public PartsBase {
 public:
  void Init(BPresenter* presenter, std::string_view guildName, int guildID, int readerCharaID, int guildLv,
            int guildRank, bool entry1, bool entry2, bool entry3, int mood, int experience, int role, int autoJoin,
            std::string_view comment);
  /// A guild found by the search: accepts its invitation when it has invited the player, else asks to join.
  void Init_JoinRequest(BPresenter* presenter, const API::EventSearchGuild::Guilds& guilds);
  /// A guild that has invited the player.
  void Init_JoinRequest(BPresenter* presenter, const API::EventUserRecruit::Request& requestData);
  /// A guild that the player has asked to join.
  void Init_DeleteRequest(BPresenter* presenter, bool isRequestView, const API::EventUserRecruit::Request& requestData);

  void SetRequestButton(std::string_view guildName, int guildID, int autoJoin);
  void SetAgreeInviteRequestButton(std::string_view guildName, int guildID);
  void SetDeleteButton(bool isRequestView, std::string_view guildName, int guildID);

  /// Heard with the guild's id once the card has taken itself out of its list, after a request was filed or withdrawn.
  void SetRemovedAction(Action<int> removedAction) { _removedAction = std::move(removedAction); }

 private:
  void Bind(Binder& children) override;
  void Remove(int guildID);

  Ref<Image> _guildRank;
  Ref<Text> _guildName;
  Ref<Text> _guildLv;
  Ref<EffectButton> _guildCharaImageBase;
  Ref<Image> _guildCharaImage;
  Ref<Text> _styleText;
  Ref<Text> _experienceText;
  Ref<Text> _roleText;
  Ref<Text> _autoJoinText;
  GuildEntrySlots::Labels _entryTime;
  GuildEntrySlots::Checks _entryTimeCheckImage;
  Ref<Text> _messageText;
  Ref<EffectButton> _requestButton;
  Ref<EffectButton> _deleteButton;
  Action<int> _removedAction;
};

}  // namespace VL
