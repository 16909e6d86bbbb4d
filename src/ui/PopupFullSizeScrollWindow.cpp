/*
 * Runs a full-screen page that shows either a vertical list or a sideways grid, both of which are
 * present in the layout. `Init` activates one of the two, hands its content node to the caller's
 * builder and stores the tutorial page. `CallOpenPopup` reads that page to decide on the help, so
 * `Init` has to come first. `SetPageButton` also belongs after `Init`, which hides both page
 * buttons.
 */
#include "ui/PopupFullSizeScrollWindow.h"

#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupFullSizeScrollWindow> REGISTRATION("PopupFullSizeScrollWindow");

}  // namespace

void PopupFullSizeScrollWindow::Bind(Binder& children) {
  children(_scrollInfoBase, "info")(_scrollInfoText, "infoText")(_noDataText, "noDataText");
  children(_verticalScrollView, "list")(_gridScrollView, "grid");
  children(_helpButton, "helpButton")(_nextButton, "nextButton")(_prevButton, "prevButton");
  // Asked for by hand, the help can be closed at once, unlike the automatic opening in
  // `CallOpenPopup`.
  _helpButton->OnClick(this, [this] { OpenTutorial(true); });
  children.Get<Button>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupFullSizeScrollWindow::Init(std::string_view title, std::string_view infoText, bool isVerticalScroll,
                                     Action<Node&> createItemAction, TUTORIAL_PAGE tutorialPage) {
  PopupBaseFullScreen::Init(title);
  _tutorialPage = tutorialPage;
  _scrollInfoBase->SetActive(!infoText.empty());
  _scrollInfoText->SetText(infoText);
  _verticalScrollView->SetActive(isVerticalScroll);
  _gridScrollView->SetActive(!isVerticalScroll);
  for (const Ref<EffectButton>& button : {_helpButton, _nextButton, _prevButton}) button->SetActive(false);
  // The builder runs here, within `Init`, and is not kept for later.
  createItemAction((isVerticalScroll ? _verticalScrollView : _gridScrollView)->Content());
  ScrollToStart();
}

void PopupFullSizeScrollWindow::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  // For other pages, `NONE` among them, the help button stays hidden as `Init` left it.
  if (_tutorialPage != TUTORIAL_PAGE::TOWN_BAR && _tutorialPage != TUTORIAL_PAGE::TOWN_TRADE) return;
  _helpButton->SetActive(_tutorialPage == TUTORIAL_PAGE::TOWN_BAR);
  // The trade has no help button, so its tutorial comes up only through this check, until it is
  // recorded as read.
  if (!PopupHelpWindow::IsAlreadyRead(_tutorialPage)) OpenTutorial(false);
}

void PopupFullSizeScrollWindow::OpenTutorial(bool canClose) const {
  PopupHelpWindow::Open(_tutorialPage, _tutorialPage == TUTORIAL_PAGE::TOWN_BAR ? "依頼について" : "証について",
                        canClose);
}

void PopupFullSizeScrollWindow::SetPageButton(Action<> nextButtonAction, Action<> prevButtonAction) {
  for (const auto& [button, action] : {std::pair(_nextButton, nextButtonAction), {_prevButton, prevButtonAction}}) {
    button->SetActive(true);
    button->SetOnClick(action);
    // Added to the caller's own action, so that a newly turned page is seen from its start.
    button->OnClick(this, &PopupFullSizeScrollWindow::ScrollToStart);
  }
}

void PopupFullSizeScrollWindow::SetNextButtonInteractable(bool interactable) {
  _nextButton->SetInteractable(interactable);
}

void PopupFullSizeScrollWindow::SetPrevButtonInteractable(bool interactable) {
  _prevButton->SetInteractable(interactable);
}

void PopupFullSizeScrollWindow::SetNoDataText(std::string_view text) { _noDataText->SetText(text); }

// Resets both views, which spares the class from remembering which one `Init` chose.
void PopupFullSizeScrollWindow::ScrollToStart() {
  _verticalScrollView->ScrollToTop();
  _gridScrollView->ScrollToLeft();
}

}  // namespace VL
