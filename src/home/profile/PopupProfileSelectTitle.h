#pragma once

#include <array>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "home/profile/PlayerProfile.h"

namespace VL {

class PageTurner;
class PartsListOrder;
class PartsProfileTitleItem;
class ScrollView;
class Text;

/// The titles that a player holds. In their own list, players choose the one to display.
class PopupProfileSelectTitle : public PopupBaseFullScreen {
 public:
  static Ref<PopupProfileSelectTitle> Create() { return Popup::Create<PopupProfileSelectTitle>(false); }

  /// `updateAction` runs when the record has a new title.
  void Init(ProfileRecord profile, bool isAdmin, std::vector<int> titleList, Action<> updateAction);

 private:
  void Bind(Binder& children) override;
  void CountGrades();
  void ShowPage();
  void SetTitleParts();
  /// 0 displays none.
  void SelectTitle(int titleID);

  /// Gold, silver and copper.
  std::array<Ref<Text>, 3> _titleCnt;
  Ref<ScrollView> _list;
  Ref<Node> _noData;
  Ref<PageTurner> _pages;
  Ref<PartsListOrder> _order;
  std::vector<Ref<PartsProfileTitleItem>> _rows;

  ProfileRecord _profile;
  bool _isAdmin = false;
  std::vector<int> _titleList;
  Action<> _updateAction;
};

}  // namespace VL
