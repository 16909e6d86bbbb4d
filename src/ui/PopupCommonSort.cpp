/*
 * Shows one button per sort label and keeps the tapped key apart from the confirmed one. Init must
 * run first, since it builds the buttons and sets the default; opening then copies
 * `decisionSortType` into `_selectSortType`, taps change only the latter, and OK copies it back
 * and passes it to the sort action. Cancel merely closes the popup.
 */
#include "ui/PopupCommonSort.h"

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupCommonSort> REGISTRATION("PopupCommonSort");

constexpr const char* PLAIN_BUTTON = "Textures/common/button/square_btn_1";
constexpr const char* HIGHLIGHTED_BUTTON = "Textures/common/button/square_btn_3";

}  // namespace

void PopupCommonSort::Bind(Binder& children) {
  children(_sortButtonBase, "sortButton")(_scrollView, "scroll")(_sortContent, "sortContent");
  children.Get<EffectButton>("cancelButton").OnClick(this, [this] { CallClosePopup(); });
  children.Get<EffectButton>("okButton").OnClick(this, &PopupCommonSort::Confirm);
}

void PopupCommonSort::Init(const std::vector<int>& sortType, const std::vector<std::string>& sortCategoryText,
                           Action<int> sortAction) {
  PopupBaseSpread::Init("SORT", WINDOW_TYPE::MEDIUM);
  // Only the first entry is used, and `at` throws if the list is empty.
  _selectSortType = decisionSortType = _defaultSortType = sortType.at(0);
  _sortAction = std::move(sortAction);

  // Emptying the list also makes `size()` start from 0 again, which the keys below depend on.
  for (const Ref<EffectButton>& button : std::exchange(_sortButtons, {})) button->GetNode().DestroyNow();
  for (const std::string& label : sortCategoryText) {
    const int key = static_cast<int>(_sortButtons.size());
    const Ref<EffectButton> button = _sortButtons.emplace_back(Clone(*_sortButtonBase, *_sortContent));
    button->SetActive(true);
    button->SetLabel(label);
    button->OnClick(this, [this, key] { Select(key); });
  }
  _scrollView->ScrollToTop();
}

void PopupCommonSort::CallOpenPopup(Action<> openCompleteAction, float duration) {
  PopupBaseSpread::CallOpenPopup({this,
                                  [this, openCompleteAction] {
                                    StartTask(ScrollOnlyIfOverfull());
                                    openCompleteAction();
                                  }},
                                 duration);
  // A choice that was cancelled must not be what OK confirms.
  _selectSortType = decisionSortType;
  // Done without waiting for the opening to complete, so the confirmed key is already marked while
  // the popup opens.
  Highlight(decisionSortType);
}

Task PopupCommonSort::ScrollOnlyIfOverfull() {
  co_await EndOfFrame();
  // Content exactly as high as the view does not scroll.
  _scrollView->SetCanScroll(Axis::Y, _scrollView->GetNode().Height() < _sortContent->Height());
}

// Tapping the selected key again returns to the default and clears the marking. With default 0, a
// first tap on 2 selects 2, and a second selects 0 with no button highlighted.
void PopupCommonSort::Select(int key) {
  const bool deselects = key == _selectSortType;
  _selectSortType = deselects ? _defaultSortType : key;
  Highlight(deselects ? std::nullopt : std::optional(key));
}

void PopupCommonSort::Highlight(std::optional<int> key) {
  for (int i = 0; i < std::ssize(_sortButtons); ++i) {
    // An empty `key` equals no index, so every button gets the plain look.
    _sortButtons[i]->MainTex()->LoadSprite(i == key ? HIGHLIGHTED_BUTTON : PLAIN_BUTTON);
    _sortButtons[i]->InitTextColor(i == key ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  }
}

void PopupCommonSort::Confirm() {
  // Stored before the action runs, so the action can also read the new key from the popup.
  decisionSortType = _selectSortType;
  _sortAction(decisionSortType);
}

}  // namespace VL
