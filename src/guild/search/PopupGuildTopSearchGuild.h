#pragma once

#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "guild/search/GuildEntrySlots.h"
#include "guild/search/GuildSearchPages.h"
#include "net/replies/EventScoutSheet.h"
#include "net/replies/EventSearchGuild.h"
#include "net/replies/EventUserRecruit.h"

namespace VL {

class BPresenter;
class EffectButton;
class Image;
class PartsGuildTopGuildData;
class PopupGuildTopGuildSearch;
class ScrollView;
class Text;

/// Where a player looks for a guild, and puts their own scout sheet on the board for guilds to find: the recruiting
/// guilds in pages of ten, and the player's entry with the invitations and requests that it has brought.
class PopupGuildTopSearchGuild : public PopupBaseFullScreen {
 public:
  enum class FirstViewType { SEARCH_GUILD = 0, SCOUT_SHEET_DATA = 1, INVITE_LIST = 2 };

  static constexpr int ItemNum = 10;
  using Pages = GuildSearchPages<API::EventSearchGuild, &API::EventSearchGuild::guilds>;

  /// The recruiting guilds.
  struct SearchGuild {
    Ref<Node> obj;
    Ref<ScrollView> scroll;
    Ref<Node> _serachGuildContent;
    Ref<Text> _noDataText;
    std::vector<Ref<PartsGuildTopGuildData>> _searchGuildObj;

    void Init(BPresenter* presenter, const std::vector<API::EventSearchGuild::Guilds>& searchGuilds);
  };

  /// The player's own scout sheet.
  struct EntryInfo {
    Ref<Node> obj;
    Ref<Text> _userName;
    Ref<Text> _totalPower;
    Ref<Image> _userImage;
    Ref<Text> _roleText;
    Ref<Text> _loginTypeText;
    Ref<Text> _styleText;
    GuildEntrySlots::Labels _entryTime;
    GuildEntrySlots::Checks _entryTimeCheckImage;
    Ref<Text> _messageText;
    Ref<EffectButton> _messageEditButton;
    Ref<EffectButton> _editButton;
    Ref<EffectButton> _entryButton;
    Ref<EffectButton> _inviteListButton;
    Ref<Node> _balloon;

    void Bind(Binder& children);
    /// The sheet is shared with its editors, which change it in place.
    void Init(PopupGuildTopSearchGuild& owner, BPresenter* presenter, const API::EventUserRecruit& recruitData,
              const std::shared_ptr<API::EventScoutSheet>& scoutSheetData, bool isOpenInvite);
    void UpdateView(const API::EventScoutSheet& scoutSheetData);
    /// Registering sends the sheet as it is at the tap; what is registered is then `myScoutData`.
    void ChangeEntryButton(PopupGuildTopSearchGuild& owner, bool isRecruiting,
                           const std::shared_ptr<API::EventScoutSheet>& setScoutData,
                           API::EventScoutSheet& myScoutData);
  };

  static Ref<PopupGuildTopSearchGuild> Create() { return Popup::Create<PopupGuildTopSearchGuild>(); }
  /// Every search popup shows the guild that the player has just left.
  static void DeleteObj();

  void Init(BPresenter* presenter, const API::EventSearchGuild& searchGuilds,
            const API::EventScoutSheet& scoutSheetData, FirstViewType fistViewType);
  void UpdateView(BPresenter* presenter, const API::EventSearchGuild& searchGuilds, bool isEndStart);
  void UpdateSearchGuildBase(BPresenter* presenter, const std::vector<API::EventSearchGuild::Guilds>& currentPageData);

 private:
  void Bind(Binder& children) override;
  void OnDestroy() override;
  void SelectSearchTab();
  void OpenEntryTab(bool isOpenInvite);
  void MarkTabs(bool isSearchTab);
  void SetPageButtons();
  void Next();
  void Previous();

  Ref<EffectButton> _helpButton;
  Ref<EffectButton> _searchGuildTab;
  Ref<EffectButton> _entryTab;
  Ref<EffectButton> _nextButton;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _searchButton;
  EntryInfo _entryInfoBase;
  SearchGuild _serachGuildBase;
  Ref<PopupGuildTopGuildSearch> _searchPopup;
  Pages _pages;
  Ref<BPresenter> _presenter;
  std::shared_ptr<API::EventScoutSheet> _scoutSheet;
  /// The sheet as the board has it since the last registration here.
  API::EventScoutSheet _registeredSheet;
};

}  // namespace VL
