/*
 * Shows a row of numbered buttons and reports the page tapped. `UpdatePage` stores its arguments
 * and fades the row out if it is visible; then `WaitPageDisable` adds missing buttons, hides
 * surplus ones, marks the current page and fades the row in. The page is kept counted from 0,
 * while labels and `_changePageAction` count from 1. The arrows scroll the row without changing
 * the page.
 */
#include "ui/paging/PartsPageIndex.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsPageIndex> REGISTRATION("PartsPageIndex");

constexpr char CURRENT_SPRITE[] = "Textures/common/button/chapter_2";
constexpr char OTHER_SPRITE[] = "Textures/common/button/chapter_1";
constexpr float FADE_DURATION = 0.2f;
constexpr float SCROLL_DURATION = 0.1f;
constexpr float END_TOLERANCE = 0.001f;

}  // namespace

void PartsPageIndex::Bind(Binder& children) {
  children(_balloonTail, "balloonTail")(_pageIndexScrollRect, "pages")(_pageButton, "pageButton");
  children(_pageIndexLeftArrowButton, "leftArrow")(_pageIndexRightArrowButton, "rightArrow");
  _pageIndexLeftArrowButton->OnClick(this, [this] { ScrollButtons(-1); });
  _pageIndexRightArrowButton->OnClick(this, [this] { ScrollButtons(1); });
}

void PartsPageIndex::Init(bool isBalloonTail) {
  // Only the number is reset here; the buttons take the mark at the next update.
  _currentPage = 0;
  _balloonTail->SetActive(isBalloonTail);
  _pageIndexLeftArrowButton->SetInteractable(false);
  _pageIndexRightArrowButton->SetInteractable(false);
}

void PartsPageIndex::UpdatePage(float balloonPosX, int pageCount, Action<int> changePageAction) {
  _balloonPosX = balloonPosX;
  _pageCount = pageCount;
  _changePageAction = std::move(changePageAction);
  const auto rebuild = [this] {
    WaitPageDisable();
    _pageIndexScrollRect->ScrollToLeft();
  };
  // A row already invisible has nothing to fade out, so it is rebuilt at once.
  GetNode().Alpha() > 0 ? SetPageActive(false, true, {this, rebuild}) : rebuild();
}

void PartsPageIndex::UpdatePageData(int pageCount) {
  _pageCount = pageCount;
  WaitPageDisable();
}

void PartsPageIndex::SetPageActive(bool isActive, bool isFade, Action<> fadeCompleteAction) {
  const float alpha = isActive ? 1 : 0;
  // Set before the fade, so that a row on its way out takes no more taps.
  GetNode().SetBlocksTouches(isActive);
  Tween::KillFade(this);
  if (!isFade) return GetNode().SetAlpha(alpha);
  Tween::Fade(GetNode(), alpha, FADE_DURATION).OnComplete(std::move(fadeCompleteAction));
}

void PartsPageIndex::WaitPageDisable() {
  // Buttons are kept for reuse: going from 7 pages to 4 hides three, and going back to 7 clones
  // none.
  while (std::ssize(_pageButtonList) < _pageCount) {
    _pageButtonList.push_back(Clone(*_pageButton, _pageIndexScrollRect->Content()));
  }
  for (int page = 0; const Ref<EffectButton>& button : _pageButtonList) {
    button->SetActive(page < _pageCount);
    button->SetLabel(std::to_string(page + 1));
    button->SetOnClick(this, [this, page] { Choose(page); });
    ++page;
  }
  MarkCurrentPage();
  _pageIndexRightArrowButton->SetInteractable(std::ssize(_pageButtonList) > MaxButtonCount);
  _pageIndexLeftArrowButton->SetInteractable(false);
  // The tail moves sideways only and keeps its own height.
  _balloonTail->SetWorldPosition({_balloonPosX, _balloonTail->WorldPosition().y});
  SetPageActive(true, true);
}

void PartsPageIndex::Choose(int page) {
  _currentPage = page;
  MarkCurrentPage();
  _changePageAction(page + 1);
}

void PartsPageIndex::MarkCurrentPage() {
  for (int page = 0; const Ref<EffectButton>& button : _pageButtonList) {
    const bool isCurrent = page++ == _currentPage;
    button->MainTex()->SetSprite(AssetManager::LoadSprite(isCurrent ? CURRENT_SPRITE : OTHER_SPRITE));
    button->InitTextColor(isCurrent ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  }
}

void PartsPageIndex::ScrollButtons(int direction) {
  const int count = static_cast<int>(_pageButtonList.size());
  // With 12 buttons, 12 / 5 gives 2 in whole numbers, so a tap moves by 0.5 and two taps cross the
  // row; below 10 buttons one tap does.
  const float step = static_cast<float>(direction) / static_cast<float>(std::max(1, count / MaxButtonCount));
  const float end = Clamp01(_pageIndexScrollRect->NormalizedPosition(Axis::X) + step);
  Tween::Scroll(_pageIndexScrollRect, Axis::X, end, SCROLL_DURATION);
  // Judged by where the scroll will end, since it has only just begun; the tolerance absorbs
  // rounding near 1.
  _pageIndexRightArrowButton->SetInteractable(direction < 0 || end < 1 - END_TOLERANCE);
  _pageIndexLeftArrowButton->SetInteractable(direction > 0 || end > 1 / static_cast<float>(count));
}

}  // namespace VL
