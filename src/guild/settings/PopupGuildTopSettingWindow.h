#pragma once

#include <string_view>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "master/Enums.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class BPresenter;
class PartsGuildTopPostItem;
class PartsGuildTopTitleItem;

/// The hub of guild administration: one button for each thing that the player's post lets them do.
class PopupGuildTopSettingWindow : public PopupBaseSpread {
 public:
  using GuildMember = API::EventGuildIndex::GuildMember;

  static Ref<PopupGuildTopSettingWindow> Create() { return Popup::Create<PopupGuildTopSettingWindow>(); }
  /// Destroys every settings window, when the player has left the guild or joined another.
  static void DeleteObj();

  void Init(BPresenter& presenter, Action<> updateViewAction, EInformationDestinationDetail infoDetail);
  Ref<EffectButton> CreateButton(std::string_view buttonText, Action<> buttonClickAction, bool isActive = true,
                                 int balloonCnt = 0);

  void CallApproval(Action<> updateViewAction, bool isApprovalView);
  void CallSearchGuild(BPresenter& presenter, bool showsInvitations);
  void CallPost(Action<> updateViewAction);

  // The post list.
  void CreatePostItem(Node& postItemContent, std::vector<API::guild_post>& postList, Action<> updateViewAction);
  void SelectUserAction(Node& postItemContent, int index, std::vector<API::guild_post>& postList,
                        Action<> updateViewAction);
  void SelectMasterAction(Node& postItemContent, int index, std::vector<API::guild_post>& postList,
                          Action<> updateViewAction);
  void SelectMasterCancelAction(Node& postItemContent, int index, std::vector<API::guild_post>& postList,
                                Action<> updateViewAction);
  /// `confirmAction` gets the post's new holder and its can-set flag.
  void CreatePostItemMember(Node& parentContent, const std::vector<GuildMember>& guildMembers,
                            const API::guild_post& postData, Action<int, bool> confirmAction);
  // Removal and titles.
  void CreateRemoveMember(Node& parentContent, Action<> updateViewAction);
  void CreateTitleItem(Node& parentContent, int titleID, const std::vector<int>& titleList, Action<> updateViewAction);
  void ResetTitleMarks();

 private:
  void Bind(Binder& children) override;
  void OpenRemoval(Action<> updateViewAction);
  void OpenTitles(std::string_view caption, Action<> updateViewAction);
  void SearchUsers();
  void OpenLeave();

  Ref<EffectButton> _settingButtonBase;
  Ref<EffectButton> _closeButton;
  Ref<Node> _searchNote;
  std::vector<Ref<EffectButton>> _menuButtonList;
  std::vector<Ref<PartsGuildTopPostItem>> _postItemList;
  int _selectPostItemIndex = 0;
  /// The post list of the window that is open: the request's, which every change rewrites.
  std::vector<API::guild_post> _postList;
  std::vector<Ref<PartsGuildTopTitleItem>> _titleItems;
};

}  // namespace VL
