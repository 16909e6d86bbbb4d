#pragma once

#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventUserRecruit.h"

namespace VL {

class BPresenter;
class EffectButton;
class PartsGuildTopGuildData;
class ScrollView;
class Text;

/// The guilds that have invited the player, and those that the player has asked to join: ten a page, newest first,
/// with lines above the first card that is more than one, three and five days old.
class PopupGuildTopGuildInviteList : public PopupBaseFullScreen {
 public:
  struct ScrollViewData {
    static constexpr int ItemNum = 10;

    Ref<Node> obj;
    Ref<ScrollView> scroll;
    Ref<Node> verticalLayoutContent;
    Ref<Node> yesterdayLine;
    Ref<Node> threeDaysLine;
    Ref<Node> fiveDaysLine;
    /// Says so when the list is empty, rather than leaving a blank page.
    Ref<Text> noDataText;
    std::vector<Ref<PartsGuildTopGuildData>> poolObj;
    int page = 1;
    /// Heard when a card has taken its entry out of the list.
    Action<> onRemoved;

    void Bind(Binder& children, const std::string& id);
    /// The request panel has delete cards, the invitation panel accept cards.
    void CreateView(BPresenter* presenter, bool isRequestingView, bool isDelete,
                    std::vector<API::EventUserRecruit::Request>& requestDataList);
    bool HasNext(size_t count) const { return static_cast<size_t>(page) * ItemNum < count; }
  };

  static Ref<PopupGuildTopGuildInviteList> Create() { return Popup::Create<PopupGuildTopGuildInviteList>(); }
  /// Every invitation list shows the guild that the player has just left.
  static void DeleteObj();

  /// The lists are the entry panel's own: a request withdrawn here is gone from them when the list is opened again.
  void Init(BPresenter* presenter, const std::shared_ptr<API::EventUserRecruit>& recruitData);

 private:
  void Bind(Binder& children) override;
  void ShowTab(bool isRequestTab);
  void SetPageButtons();
  void Turn(int step);

  Ref<EffectButton> _requestTab;
  Ref<EffectButton> _inviteTab;
  Ref<EffectButton> _nextButton;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _backButton;
  ScrollViewData _requestViewData;
  ScrollViewData _inviteViewData;
  Ref<BPresenter> _presenter;
  std::shared_ptr<API::EventUserRecruit> _recruitData;
  bool _isRequestTab = false;
};

}  // namespace VL
