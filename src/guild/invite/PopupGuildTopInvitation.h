#pragma once

#include <string_view>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "guild/search/GuildSearchPages.h"
#include "net/replies/EventSearchUser.h"

namespace VL {

class EffectButton;
class PartsGuildTopDoInvite;
class PopupGuildTopUserSearch;
class ScrollView;
class Text;

/// The players on the scout board, ten a page, for the members who may invite: each with an invite button, or an
/// approve button for one who has asked to join already. Its search popup narrows them down.
class PopupGuildTopInvitation : public PopupBaseFullScreen {
 public:
  static constexpr int ItemNum = 10;
  using Pages = GuildSearchPages<API::EventSearchUser, &API::EventSearchUser::users>;

  static Ref<PopupGuildTopInvitation> Create() { return Popup::Create<PopupGuildTopInvitation>(); }

  /// Shows server page 1 of a search.
  void Init(const API::EventSearchUser& searchUser);
  void UpdateView(const API::EventSearchUser& searchUser, bool isEndStart);
  void UpdateItem(int moveLimitation, std::string_view regulationMessage,
                  const std::vector<API::EventSearchUser::Users>& users);

 private:
  void Bind(Binder& children) override;
  void OnDestroy() override;
  /// Shows server page 1 of a search, which the search popup has just made or been told of.
  void ShowFirstPage(const API::EventSearchUser& searchUser);
  void SetPageButtons();
  void ShowLocalPage();
  void Next();
  void Previous();

  Ref<EffectButton> _helpButton;
  Ref<EffectButton> _nextButton;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _searchButton;
  Ref<ScrollView> _scroll;
  Ref<Node> _verticalLayoutContent;
  Ref<Text> _noDataText;
  std::vector<Ref<PartsGuildTopDoInvite>> _searchUserParts;
  Pages _pages;
  Ref<PopupGuildTopUserSearch> searchPopup;
};

}  // namespace VL
