#pragma once

#include <map>

#include "app/popup/PopupBaseFullScreen.h"
#include "home/achievement/AchievementLists.h"

namespace VL {

class EffectButton;
class PageTurner;
class ScrollView;
class TabData;

/// The player's achievements in five tabs, whose rewards are received one by one or all at once.
class PopupAchievement : public PopupBaseFullScreen {
 public:
  static Ref<PopupAchievement> Create() { return Popup::Create<PopupAchievement>(); }

  void Init(const API::EventAchievementTop& eventAchievementTop);

 private:
  void Bind(Binder& children) override;
  void SwitchTab(EAchievementTab tab);
  void ShowPage();
  void SetItem();
  void ReceiveItem(const std::vector<int>& achievementIDs);
  void OnReceived(std::vector<int> achievementIDs, const Json& reply);

  std::map<EAchievementTab, Ref<TabData>> _tabs;
  Ref<ScrollView> _list;
  Ref<Node> _noData;
  Ref<PageTurner> _pages;
  Ref<EffectButton> _receiveButton;

  AchievementLists _lists;
  EAchievementTab _currentTab = EAchievementTab::INVALID;
};

}  // namespace VL
