#pragma once

#include <string_view>

#include "app/popup/PopupBaseFullScreen.h"
#include "ui/PopupHelpWindow.h"

namespace VL {

class EffectButton;
class ScrollView;
class Text;

/// A page with a list or a grid that the caller fills. Each opening makes a new one, and its back button destroys it.
class PopupFullSizeScrollWindow : public PopupBaseFullScreen {
 public:
  static Ref<PopupFullSizeScrollWindow> Create() { return Popup::Create<PopupFullSizeScrollWindow>(false); }

  /// `createItemAction` is given the content of the list or of the grid.
  void Init(std::string_view title, std::string_view infoText, bool isVerticalScroll, Action<Node&> createItemAction,
            TUTORIAL_PAGE tutorialPage = TUTORIAL_PAGE::NONE);
  /// The town's bar and medal trade explain themselves the first time.
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

  void SetPageButton(Action<> nextButtonAction, Action<> prevButtonAction);
  void SetNextButtonInteractable(bool interactable);
  void SetPrevButtonInteractable(bool interactable);
  void SetNoDataText(std::string_view text);
  /// Hidden until the caller shows it.
  const Ref<Text>& NoDataText() const { return _noDataText; }

  void Bind(Binder& children) override;

 private:
  void ScrollToStart();
  void OpenTutorial(bool canClose) const;

  Ref<EffectButton> _helpButton;
  Ref<Node> _scrollInfoBase;
  Ref<Text> _scrollInfoText;
  Ref<ScrollView> _verticalScrollView;
  Ref<ScrollView> _gridScrollView;
  Ref<EffectButton> _nextButton;
  Ref<EffectButton> _prevButton;
  Ref<Text> _noDataText;
  TUTORIAL_PAGE _tutorialPage = TUTORIAL_PAGE::NONE;
};

}  // namespace VL
