#pragma once

#include "app/screen/BPresenter.h"
#include "home/mypage/MypageModel.h"
#include "home/mypage/MypageView.h"

namespace VL {

/// The home screen, `UIMypage`. It asks the server anew on every visit, and runs its timers while it is shown.
class MypagePresenter : public Presenter<MypageModel, MypageView> {
 public:
  /// Empty outside the home scene root.
  static Ref<MypagePresenter> Find();

  void OnEnter(bool first, const ScreenContext& context) override;
  void OnExit() override;
  void OnEnable() override;

  /// The next automatic page turn comes a full interval from now.
  void RestartMovePickup();
  void ResetEPTimer();

  /// Notes the open popups, which then hide while the player picks a favourite in the character list.
  void SavePopup();
  /// Brings them back. A profile is fetched again first.
  void ActivePopup();

 private:
  void OnSetData() override;
  void SetMypageTimer();
  void LoadBanners();
  void Dispose();
  void HideSavedPopups();
  Task CountGvGTimer();

  TaskHandle _pickupRotation;
  TaskHandle _gvgTimer;
  TaskHandle _epTimer;
  /// A reply came while the screen was hidden, so its timers and downloads have yet to start.
  bool _isRequestBanner = false;
};

}  // namespace VL
