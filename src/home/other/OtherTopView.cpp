/*
 * Runs the support menu, whose buttons lead to account transfer, cache clearing, contact and
 * licences. `SetData` copies the model's two values, and the button handlers read them at the
 * click, so `Bind` can attach them earlier. `Leave` is the common way out: it tells the presenter
 * to exit and then switches it off.
 */
#include "home/other/OtherTopView.h"

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "boot/legal/PopupLicense.h"
#include "boot/transfer/PopupTransferInput.h"
#include "boot/transfer/PopupTransferSelect.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "home/other/OtherTopModel.h"
#include "home/other/PopupOtherSelectContactType.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// Arguments are taken by value and passed to `Init` before the popup opens, so it never opens
// without its contents.
template <class T, class... Arguments>
void OpenPopup(Arguments... arguments) {
  const Ref<T> popup = T::Create();
  popup->Init(arguments...);
  popup->CallOpenPopup();
}

}  // namespace

void OtherTopView::Bind(Binder& children) {
  children(_titleText, "title")(_buttons, "buttons");
  children.Get<EffectButton>("transferButton").OnClick(this, &OtherTopView::OpenTransfer);
  children.Get<EffectButton>("cacheButton").OnClick(this, [this] {
    PopupDialogSmall::Ask("CACHE", "キャッシュをクリアしますか？", {this, &OtherTopView::ClearCache});
  });
  children.Get<EffectButton>("contactButton").OnClick(this, [this] {
    OpenPopup<PopupOtherSelectContactType>(_userID);
  });
  children.Get<EffectButton>("licenseButton").OnClick(this, [] { OpenPopup<PopupLicense>(); });
  children.Get<EffectButton>("returnButton").OnClick(this, [this] {
    // `Leave` is handed over as a callback here instead of being called directly as in
    // `ClearCache`.
    MVPManager::Inst().CloseAddonView({this, &OtherTopView::Leave});
  });
}

void OtherTopView::SetData(const OtherTopModel& model) {
  _isOther = model._isOther;
  _userID = model._userID;
  _titleText->SetText(_isOther ? "OTHERS" : "SUPPORT");
  _buttons->SetActive(true);
}

void OtherTopView::OpenTransfer() {
  // In the game an account is made ready to move; at the title one is taken over.
  if (_isOther) {
    OpenPopup<PopupTransferSelect>(false);
  } else {
    // Receives `Leave` so that the popup can dismiss this menu; the in-game popup gets no such
    // callback.
    OpenPopup<PopupTransferInput>(Action<>(this, &OtherTopView::Leave));
  }
}

void OtherTopView::ClearCache() {
  DBManager::Inst().CacheClear();
  // Takes the menu down before the title is loaded.
  Leave();
  MVPManager::GoTitle();
}

void OtherTopView::Leave() {
  _presenter->OnExit();
  _presenter->SetActive(false);
}

}  // namespace VL
