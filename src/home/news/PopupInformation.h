#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventInformationTop.h"

namespace VL {

class EffectButton;
class PageScrollRect;
class PartsInformation;
class ScrollView;
class TabData;
class Text;

/// The news: a strip of banners over three tabs of rows.
class PopupInformation : public PopupBaseFullScreen {
 public:
  enum class TabType { Update = 1, Trouble = 2, Feeds = 9 };
  static constexpr int ItemNum = 10;

  static Ref<PopupInformation> Create() { return Popup::Create<PopupInformation>(); }

  /// Opens the entry `infomationID` too, if the update tab has it. `reveiveCB` is told by the back button whether
  /// anything is still new.
  void Init(API::EventInformationTop eventInformationTop, int infomationID, Action<bool> reveiveCB);

 private:
  struct Tab {
    Ref<TabData> button;
    std::vector<Ref<PartsInformation>> rows;
  };

  void Bind(Binder& children) override;
  void SetBanners();
  void SetRows();
  Ref<PartsInformation> AddRow(TabType tab);
  void OpenUpdateEntry(int id);
  void MarkRead(int id);
  void DeleteFeed(const Ref<PartsInformation>& row);
  /// The unread entries of a tab; feeds are new for as long as they exist.
  int CountNew(TabType tab) const;
  void UpdateCounts();
  void SwitchTab(TabType tab);
  void SetItem(int page);
  void Leave();

  Ref<PageScrollRect> _eventBannerBase;
  Ref<ScrollView> _list;
  Ref<Node> _noData;
  Ref<EffectButton> _prevButton;
  Ref<EffectButton> _nextButton;
  Ref<Text> _pageText;
  std::map<TabType, Tab> _tabs;

  std::shared_ptr<API::EventInformationTop> _news;
  Action<bool> _reveiveCB;
  TabType _selectTab = TabType::Update;
  int _currentPage = 1;
};

}  // namespace VL
