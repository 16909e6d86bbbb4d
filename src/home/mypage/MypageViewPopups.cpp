// The popups that greet the player, and the three buttons with their "new" marks.

#include "boot/transfer/PopupTransferSelect.h"
#include "engine/Ui.h"
#include "home/Openers.h"
#include "home/gift/PopupPresentBox.h"
#include "home/login/PopupLoginBonus.h"
#include "home/mypage/MypagePresenter.h"
#include "home/news/PopupInformation.h"
#include "home/news/PopupInformationDetail.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {

// Each mark is bound by a path below its own button. The click handlers are attached after the
// binding because they go through the bound buttons.
void MypageView::BindPopupButtons(Binder& children) {
  children(_bottom.infoButton.button, "infoButton")(_bottom.infoButton.isNew, "infoButton/new");
  children(_bottom.presentButton.button, "presentButton")(_bottom.presentButton.isNew, "presentButton/new");
  children(_bottom.chatButton.button, "chatButton")(_bottom.chatButton.isNew, "chatButton/new");
  _bottom.infoButton.button->OnClick(this, [this] { OpenInformation(0); });
  _bottom.presentButton.button->OnClick(PopupPresentBox::Open);
  _bottom.chatButton.button->OnClick(this, &MypageView::OpenBoard);
}

// Shows the popups one after another, each wait ending when the popup raises its signal: with the
// help page unread and two bonuses there are three waits. The bonuses are taken by value because
// the coroutine reads them after it has been suspended, when a caller's vector might be gone.
Task MypageView::ShowFirstPopups(std::vector<API::EventHomeIndex::LoginBonuse> loginBonuses, bool isTransfer) {
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::MYPAGE)) {
    Signal read;
    PopupHelpWindow::Open(TUTORIAL_PAGE::MYPAGE, "マイページについて", false, read.Raiser());
    co_await read;
  }
  for (const auto& bonus : loginBonuses) {
    // A new signal for each bonus ties every wait to its own popup.
    Signal ended;
    const Ref<PopupLoginBonus> popup = PopupLoginBonus::Create();
    popup->Init(bonus, ended.Raiser());
    popup->CallOpenPopup();
    co_await ended;
  }
  // Nothing follows this popup, so it isn't awaited and the task ends while it may still be open.
  if (isTransfer) {
    const Ref<PopupTransferSelect> popup = PopupTransferSelect::Create();
    popup->Init(true);
    popup->CallOpenPopup();
  }
}

void MypageView::SetNewMarks(const API::EventHomeIndex::Badges& badges) {
  _bottom.infoButton.isNew->SetActive(badges.information);
  _bottom.chatButton.isNew->SetActive(badges.bbs);
  // Goes through the public setter, which can also change the gift mark alone, without a full set
  // of badges.
  SetPresentNew(badges.present_box);
}

void MypageView::SetPresentNew(bool isNew) { _bottom.presentButton.isNew->SetActive(isNew); }

void MypageView::OpenBoard() {
  // The mark is cleared in onOpened and not at the tap, so it stays until the board reports that
  // it has opened.
  Openers::Open(Opener::PersonalBoard, {.userID = UserDataManager::Inst().GetUserID(),
                                        .onOpened = {this, [this] { _bottom.chatButton.isNew->SetActive(false); }}});
}

void MypageView::OpenInformation(int informationID) {
  // The popup is created only when the reply arrives, after this method has returned, which is why
  // the id is captured by value. The popup also receives a handler that switches the mark on the
  // information button.
  APIManager::Inst().SendInformationTopApi().Then(this, [this, informationID](const Json& reply) {
    infoPopup = PopupInformation::Create();
    infoPopup->Init(API::EventInformationTop(reply), informationID, {_bottom.infoButton.isNew, &Node::SetActive});
    infoPopup->CallOpenPopup();
  });
}

void MypageView::CloseInformation() {
  // There is nothing to close if the list was never opened, for instance while its reply is still
  // awaited.
  if (infoPopup) infoPopup->CloseAndDestroy();
  // An entry that lay under the one whose link was followed would stay over the next screen.
  while (const auto detail = Popup::Find<PopupInformationDetail>()) detail->GetNode().DestroyNow();
}

}  // namespace VL
