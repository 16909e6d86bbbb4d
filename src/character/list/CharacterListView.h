#pragma once

#include "app/screen/BView.h"
#include "engine/core/Callback.h"

namespace VL {

class Image;
class Node;
class PartsCharacterIcon;
class PartsSortButton;
class PartsTab;
class ScrollObjectPool;
class Text;

class CharacterListView : public BView {
 public:
  /// Another tab was selected; true for that of the dynamis characters.
  Action<bool> onSwitchChara;
  Action<> onFavoritButton;

  void Bind(Binder& children) override;

  /// Starts afresh on the dynamis tab, and tells `onSwitchChara` so.
  void SetData(bool isFavoritSelect);
  void ListScrollUpdate(int count, Action<PartsCharacterIcon&, int> fill, bool scrollToTop);
  /// Wipes the other kind's pictures away.
  void SwitchCharaView(bool isDynamisCharaView);
  void SetCountText(bool isFilter, size_t maxCount, size_t nowCount);
  /// Also moves the mark to whoever is the favourite now.
  void ShowFavoriteMode(bool isOn);
  void ChangeColor(bool isFavoritView);

  PartsSortButton& SortButton() const { return *_partsSortButton; }

 private:
  enum class TabType { None, Reguler, Dynamis };

  void SelectTab(int tab);
  void SwitchTitle(bool isDynamisCharaView);

  Ref<Image> _characterListBGHeader;
  Ref<Image> _characterListBGPattern;
  Ref<Image> _titleBase;
  Ref<Text> _titleText;
  Ref<Text> _countText;
  Ref<Node> _tabParent;
  Ref<PartsTab> _charaTypePartsTab;
  Ref<PartsSortButton> _partsSortButton;
  Ref<ScrollObjectPool> _scrollObjectPool;
  Ref<Node> _noMatch;
  /// Says that a favourite is being picked.
  Ref<Node> _lineBase;
  TabType _selectedTab = TabType::None;
};

}  // namespace VL
