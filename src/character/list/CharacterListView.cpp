/*
 * Shows the character list: two tabs, the cards, the count and a background for the kind in view.
 * Tab changes and the favourite button go out through callbacks, and the presenter answers with
 * calls that set pictures, cards and counts. SetData must come before ListScrollUpdate, as it sets
 * up the pool of cards. A new change first kills the tweens still running on the title, its plate
 * or the tinted pictures, so that the last one wins.
 */
#include "character/list/CharacterListView.h"

#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "character/PartsCharacterIcon.h"
#include "character/sort/PartsSortButton.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/scroll/ScrollObjectPool.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

constexpr Vec2 ScrollItemSize{143, 200};
constexpr int COLUMNS = 5;
constexpr float TAB_CUT_SIZE = 20;
constexpr float TAB_HEIGHT = 110;
constexpr float SWITCH_TIME = 1;
constexpr float DARKEN_TIME = 0.2f;

/// Gives the image its new picture under a copy of the old one, which is then wiped away.
void WipeTo(Image& image, const std::string& path) {
  const Ref<Image> old = Clone(image, *image.GetNode().Parent());
  old->GetNode().SetName("wiped");
  old->GetNode().SetSiblingIndex(image.GetNode().SiblingIndex() + 1);
  image.LoadSprite(path);
  Tween::Number(old->Wipe(), 0, SWITCH_TIME, {old, [old](float cutout) { old->SetWipe(cutout); }})
      .OnComplete(old, &Image::DestroyNode);
}

}  // namespace

void CharacterListView::Bind(Binder& children) {
  children(_characterListBGHeader, "headerPicture")(_characterListBGPattern, "pattern");
  children(_titleBase, "titleBase")(_titleText, "title")(_countText, "count")(_lineBase, "favoriteHint");
  children(_tabParent, "tabParent")(_charaTypePartsTab, "tabs")(_partsSortButton, "sort")(_scrollObjectPool, "cards");
  children(_noMatch, "noMatch");
  // The callback is looked up at the click, so the presenter can set it after this runs.
  children.Get<EffectButton>("favoriteButton").OnClick(this, [this] { onFavoritButton(); });
}

void CharacterListView::SetData(bool isFavoritSelect) {
  // Comes before the tabs, because the first selection leads to a sort that fills the pool.
  _scrollObjectPool->Init(ScrollItemSize, COLUMNS, "PartsCharacterIcon", true);
  ShowFavoriteMode(isFavoritSelect);

  _charaTypePartsTab->ClearTab();
  _charaTypePartsTab->AddTab("レギュラー", "Textures/common/regular_icon");
  const int dynamisTab = _charaTypePartsTab->AddTab("デュナミス", "Textures/common/dynamis_icon");
  // Makes the selection of the dynamis tab count as a change even if it was the last one shown;
  // otherwise onSwitchChara would stay silent and the new sort record would not be used.
  _selectedTab = TabType::None;
  _charaTypePartsTab->Init(*_tabParent, {this, &CharacterListView::SelectTab}, dynamisTab, TAB_CUT_SIZE, TAB_HEIGHT);
  _charaTypePartsTab->SetStartGrid(0);
}

void CharacterListView::SelectTab(int tab) {
  // Relies on the tabs being numbered from 1 in the order they were added, regular 1 and dynamis
  // 2, as in TabType.
  const auto type = static_cast<TabType>(tab);
  if (std::exchange(_selectedTab, type) != type) onSwitchChara(type == TabType::Dynamis);
}

void CharacterListView::ListScrollUpdate(int count, Action<PartsCharacterIcon&, int> fill, bool scrollToTop) {
  const auto fillCell = [fill](Node& cell, int index) { fill(*cell.GetComponent<PartsCharacterIcon>(), index); };
  _scrollObjectPool->UpdateScrollData(count, {this, fillCell}, scrollToTop);
  _noMatch->SetActive(count == 0);
}

void CharacterListView::SwitchCharaView(bool isDynamisCharaView) {
  // The pictures are numbered the other way round from TabType: dynamis is 1 and regular 2.
  const int kind = isDynamisCharaView ? 1 : 2;
  WipeTo(*_characterListBGPattern, AssetPaths::GetCharacterBG(kind));
  WipeTo(*_characterListBGHeader, AssetPaths::GetCharacterHeader(kind));
  SwitchTitle(isDynamisCharaView);
}

void CharacterListView::SwitchTitle(bool isDynamisCharaView) {
  const Color ink = isDynamisCharaView ? ColorUtils::TextDarkBrownColor : Color::WHITE;
  const Color plate = isDynamisCharaView ? Color::WHITE : ColorUtils::TextDarkBrownColor;
  Tween::Kill(_titleText);
  // The title fades out for 0.5 s, changes its words while unseen, and takes 0.5 s to come back,
  // ending together with the plate's 1 s tint.
  Tween::Fade(_titleText, 0, SWITCH_TIME / 2).OnComplete(this, [this, isDynamisCharaView, ink] {
    _titleText->SetText(isDynamisCharaView ? "DYNAMIS CHARACTER" : "REGULAR CHARACTER");
    Tween::Tint(_titleText, ink, SWITCH_TIME / 2);
  });
  Tween::Kill(_titleBase);
  Tween::Tint(_titleBase, plate, SWITCH_TIME);
}

void CharacterListView::SetCountText(bool isFilter, size_t maxCount, size_t nowCount) {
  // With filters on, 12 of 80 reads as 12/80; otherwise just 80.
  _countText->SetText(isFilter ? fmt::format("{} {}/{}", JP::SearchCount, nowCount, maxCount)
                               : fmt::format("{} {}", JP::Possession, maxCount));
}

void CharacterListView::ShowFavoriteMode(bool isOn) {
  _lineBase->SetActive(isOn);
  ChangeColor(isOn);
  // Updates the cards already made; those filled later get the mode from the presenter's fill.
  for (const Ref<Node>& cell : _scrollObjectPool->scrollObjectList()) {
    cell->GetComponent<PartsCharacterIcon>()->SetActiveFavCharaIcon(isOn);
  }
}

void CharacterListView::ChangeColor(bool isFavoritView) {
  for (const Ref<Image>& image : {_characterListBGHeader, _characterListBGPattern}) {
    Tween::Kill(image);
    Tween::Tint(image, isFavoritView ? Color::GRAY : Color::WHITE, DARKEN_TIME);
  }
}

}  // namespace VL
