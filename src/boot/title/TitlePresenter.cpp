/*
 * Runs two things side by side: a coroutine that plays the title's animations in the order of
 * `Mode`, and a chain of server calls. On entry the chain does the check and the login, and then
 * gives the view its tap handler. A tap on the finished title goes through the chain again, where
 * `_bDCheck` and `_bLogin` skip what has been answered, and then loads the player. The reply
 * decides which popups come before the download screen. A failed load clears both flags, so the
 * next tap logs in afresh.
 */
#include "boot/title/TitlePresenter.h"

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/OSInfo.h"
#include "base/Constants.h"
#include "base/JP.h"
#include "base/Log.h"
#include "boot/FoxManager.h"
#include "boot/PopupNameEdit.h"
#include "boot/download/DownloadPresenter.h"
#include "boot/legal/PopupCredit.h"
#include "boot/title/PopupAccountSelect.h"
#include "engine/Ui.h"
#include "net/APIManager.h"
#include "net/replies/ModelDCheck.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<TitlePresenter> REGISTRATION("TitlePresenter");

}  // namespace

void TitlePresenter::RestartAsAnotherPlayer() {
  // The flags must be cleared before the title is entered, or `OnEnter` would skip the login and
  // keep the former player.
  if (auto* title = MVPManager::Inst().UICanvas().GetComponentInChildren<TitlePresenter>()) title->ForgetLogin();
  MVPManager::GoTitle();
}

void TitlePresenter::Awake() {
  Presenter::Awake();
  FoxManager::Init();
}

void TitlePresenter::OnEnter(bool, const ScreenContext&) {
  // The download screen lies over the title, and would stay there when an error leads back.
  if (auto* download = MVPManager::Inst().SubCanvas().GetComponentInChildren<DownloadPresenter>()) {
    download->SetActive(false);
    AssetManager::Inst().LoadPlayAudio(AssetPaths::BGM_TITLE);
  }
  _view.WatchPopups();
  // On the first entry the background takes no taps until the login has been answered, even if the
  // logos are over by then.
  LogIn({this, [this] { _view.SetData({this, &TitlePresenter::BGClick}); }});
  SetTitleLoop(Mode::Logo);
}

void TitlePresenter::SetTitleLoop(Mode mode) {
  _mode = mode;
  // A skip starts a new loop at the given mode; the old one has to end, or both would advance
  // `_mode`.
  _coTitleLoop.Stop();
  _coTitleLoop = StartTask(TitleLoop());
}

Task TitlePresenter::TitleLoop() {
  while (true) {
    co_await Animation(_mode);
    // Cannot run past TitleMain, because that animation loops forever and the await above never
    // returns.
    _mode = static_cast<Mode>(static_cast<int>(_mode) + 1);
    co_await NextFrame();
  }
}

Task TitlePresenter::Animation(Mode mode) {
  // Indexed by `Mode`, so the order here must match the enum.
  constexpr Task (TitleView::* ANIMATIONS[])() = {&TitleView::LogoAnim,  &TitleView::LogoEndAnim,
                                                  &TitleView::TipsAnim,  &TitleView::TipsEndAnim,
                                                  &TitleView::TitleAnim, &TitleView::TitleMainAnim};
  return (_view.*ANIMATIONS[static_cast<int>(mode)])();
}

// A skip goes to the matching End mode, so the layer still fades out. Taps during LogoEnd, TipsEnd
// and Title do nothing.
void TitlePresenter::BGClick() {
  if (_mode == Mode::TitleMain) {
    LogIn({this, &TitlePresenter::SendLoadApi});
  } else if (_mode == Mode::Tips && _view.tipsSkip) {
    SetTitleLoop(Mode::TipsEnd);
  } else if (_mode == Mode::Logo && _view.logoSkip) {
    SetTitleLoop(Mode::LogoEnd);
  }
}

void TitlePresenter::LogIn(Action<> callback) {
  SendDCheckApi({this, [this, callback] { SendLoginApi(callback); }});
}

void TitlePresenter::SendDCheckApi(Action<> callback) {
  if (_bDCheck) return callback();
  APIManager::Inst()
      .SendDCheckApi(OSInfo::Inst().GetAppVer())
      .MustSucceed()
      .Then(this, [this, callback](const Json& reply) {
        _bDCheck = true;
        // The domain has to be set before the callback, which sends the login. An empty one leaves
        // the current domain in place.
        if (const API::ModelDCheck check(reply); !check.domain.empty()) Constants::SetURLDomain(check.domain);
        callback();
      });
}

void TitlePresenter::SendLoginApi(Action<> callback) {
  if (_bLogin) return callback();
  APIManager::Inst().SendLoginApi().MustSucceed().Then(this, [this, callback](const Json& reply) {
    _bLogin = true;
    // A reply without an ID leaves the one from the preferences on show.
    if (!IsEmpty(reply, "user_id")) _view.SetUserID(SafeLoad<int>(reply, "user_id"));
    callback();
  });
}

void TitlePresenter::SendLoadApi() {
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_TITLE);
  APIManager::Inst()
      .SendLoadApi("ja-JP", "JP")
      .Then(this, &TitlePresenter::OnLoaded)
      .OnFailure(this, &TitlePresenter::ForgetLogin);
}

void TitlePresenter::OnLoaded(const Json& reply) {
  Log("success");
  UserDataManager& player = UserDataManager::Inst();
  player.IsInitialize = false;
  player.Initialize(reply);
  if (player._user_status->term_of_service != 0) {
    EditName();
  } else {
    AgreeCredit();
  }
}

void TitlePresenter::AgreeCredit() {
  const Ref<PopupCredit> popup = PopupCredit::Create();
  popup->Init({this, [this, popup] {
                 FoxManager::CallFirstTitleTap();
                 APIManager::Inst().SendUserEditApi({.term_of_service = 1}).Then(this, &TitlePresenter::EditName);
                 // Closes without waiting for the server, while the name step waits for the reply
                 // to the edit.
                 popup->CallClosePopup();
               }});
  popup->CallOpenPopup();
}

// A `tutorial_scene` of 0 means the name is still due. Past that, an installed device goes
// straight on, while one without the install mark is asked whether to keep the player.
void TitlePresenter::EditName() {
  if (UserDataManager::Inst()._user_status->tutorial_scene == 0) {
    AskForName();
  } else if (OSInfo::Inst().IsInstall()) {
    CallNextScene();
  } else {
    AskToRestoreAccount();
  }
}

void TitlePresenter::AskForName() {
  // With the mark set here, a later run with `tutorial_scene` above 0 passes over the account
  // question.
  OSInfo::Inst().Install();
  const Ref<PopupNameEdit> popup = PopupNameEdit::Create();
  popup->InitPlayerName({this, [this, popup] {
                           FoxManager::CallStartTutorial();
                           popup->CloseAndDestroy();
                           CallNextScene();
                         }});
  popup->CallOpenPopup();
}

void TitlePresenter::AskToRestoreAccount() {
  const Ref<PopupAccountSelect> popup = PopupAccountSelect::Create();
  const auto startOver = [this, popup] {
    popup->CallClosePopup();
    ConfirmNewUser();
  };
  const auto restore = [this, popup] {
    popup->CallClosePopup();
    OSInfo::Inst().Install();
    CallNextScene();
  };
  popup->Init({this, startOver}, {this, restore});
  popup->CallOpenPopup();
}

void TitlePresenter::ConfirmNewUser() {
  PopupDialogSmall::Ask("CONFIRM", JP::ACCOUNT_CHECK_CONFIRM_MESSAGE, [] {
    // The UUID is reset before the restart, because the restart logs in again.
    OSInfo::Inst().ResetUuid();
    RestartAsAnotherPlayer();
  });
}

void TitlePresenter::CallNextScene() {
  // The download screen parses this name when it is done. A player with `tutorial_scene` below 2
  // is sent to the tutorial quest instead.
  MVPManager::Inst().ChangeView(TransitionType::AddOn, EUINames::UIDownload, DownloadContext{"UIMypage"});
}

}  // namespace VL
