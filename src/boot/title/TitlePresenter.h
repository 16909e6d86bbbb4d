#pragma once

#include "app/screen/BPresenter.h"
#include "boot/title/TitleModel.h"
#include "boot/title/TitleView.h"

namespace VL {

/// The first screen of every run. It logs the device in while the logos play; a tap then loads the player and leads,
/// by way of the terms and the name where those are still due, to the download screen.
class TitlePresenter : public Presenter<TitleModel, TitleView> {
 public:
  enum class Mode { Logo, LogoEnd, Tips, TipsEnd, Title, TitleMain };

  /// Returns to the title and logs in afresh, for when the device has come to belong to another player.
  static void RestartAsAnotherPlayer();

  void Awake() override;
  void OnEnter(bool first, const ScreenContext& context) override;
  void OnExit() override {}

 private:
  void SetTitleLoop(Mode mode);
  Task TitleLoop();
  Task Animation(Mode mode);
  void BGClick();

  void LogIn(Action<> callback);
  void SendDCheckApi(Action<> callback);
  void SendLoginApi(Action<> callback);
  void ForgetLogin() { _bDCheck = _bLogin = false; }
  void SendLoadApi();
  void OnLoaded(const Json& reply);

  void AgreeCredit();
  void EditName();
  void AskForName();
  void AskToRestoreAccount();
  void ConfirmNewUser();
  void CallNextScene();

  Mode _mode = Mode::Logo;
  TaskHandle _coTitleLoop;
  bool _bDCheck = false;
  bool _bLogin = false;
};

}  // namespace VL
