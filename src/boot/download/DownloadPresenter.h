#pragma once

#include "app/screen/BPresenter.h"
#include "boot/download/DownloadModel.h"
#include "boot/download/DownloadView.h"

namespace VL {

/// Brings the packages and the master tables up to date, and enters the next screen. A player who has not finished
/// the tutorial gets only the tables, and is sent into the tutorial quest.
class DownloadPresenter : public Presenter<DownloadModel, DownloadView> {
 public:
  void OnEnter(bool first, const ScreenContext& context) override;
  void OnExit() override;
  void OnDisable() override;

 private:
  /// Where the work stands. A retry starts again at the step that failed.
  enum class Mode { Ready, FileCountCheck, SizeCheck, Download, Finish, Wait };

  void OnSetData() override;
  void StartDownload();
  Task CoMain();

  Task CheckForUpdates();
  void CountFiles();
  void AnnounceSize();
  Task Download();
  Task DownloadAssets();
  Task DownloadTables();
  void ShowProgress(int filesDone, float fileProgress);
  void CreateErrorDialog();

  void NextScene();
  void EnterNextScreen();
  void StartTutorial();

  TaskHandle _coMain;
  Mode _mode = Mode::Ready;
  int _downloadMax = 0;
  bool _isFullsize = false;
};

}  // namespace VL
