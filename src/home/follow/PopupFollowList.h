#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/follow_list.h"

namespace VL {

class PartsListOrder;
class PartsPageIndex;
class ScrollView;
class Text;

/// The players whom the player follows.
class PopupFollowList : public PopupBaseFullScreen {
 public:
  /// Only shown; it is the server that refuses one more.
  static constexpr int MAX_FOLLOW_CNT = 50;

  static Ref<PopupFollowList> Create() { return Popup::Create<PopupFollowList>(false); }

  void Init(std::vector<follow_list> followList);

 private:
  void Bind(Binder& children) override;
  /// Lists the present follows in the chosen order, from the first page.
  void Rebuild();
  void ShowPage(int page);
  void ShowCount();
  void RecordChange(bool isFollow, const follow_list& player);
  bool IsFollowed(int userID) const;
  void OpenSearch();

  Ref<ScrollView> _list;
  Ref<Node> _noData;
  Ref<Text> _cntText;
  Ref<PartsListOrder> _order;
  Ref<PartsPageIndex> _pageBase;

  std::vector<follow_list> _orgFollowList;
  /// What the pages show. A player who is dropped stays here until the next rebuild, so that a slip can be undone.
  std::vector<follow_list> _sortFollowList;
};

}  // namespace VL
