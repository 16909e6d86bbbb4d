/*
 * Runs the download screen as a state machine: a coroutine looks at `_mode` once a frame and runs
 * the step for it, and the step picks the mode that follows. The full path is Ready,
 * FileCountCheck, SizeCheck, Download, Finish. Ready jumps to Finish when nothing is new, and
 * SizeCheck is left out when `_isFullsize` is false. Wait idles until a dialog's button moves
 * things on. A failed step stops the coroutine but keeps `_mode`, so a retry enters the same step
 * again.
 */
#include "boot/download/DownloadPresenter.h"

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/AssetUpdate.h"
#include "assets/OSInfo.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "platform/CacheSystem.h"
#include "platform/Device.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<DownloadPresenter> REGISTRATION("DownloadPresenter");

constexpr char DOWNLOAD_MESSAGE[] =
    "追加データのダウンロードを開始します。\n({0} MB)\n"
    "<size=22><color=#F4C32C>※Wi-Fiなど安定した通信環境での\nダウンロードを推奨しております。</color></size>";
constexpr char SHORTAGE_MESSAGE[] = "容量が不足しています。デバイスの容量を確保してから更新してください。";

// Values of `tutorial_scene`.
constexpr int TUTORIAL_PLAYED = 2;
constexpr int TUTORIAL_RECORDED = 3;

constexpr int TUTORIAL_QUEST_ID = 210101;
constexpr std::string_view BATTLE_RESUME_KEY = "4Nq2yQ7vhA";

int TutorialScene() { return UserDataManager::Inst()._user_status->tutorial_scene; }
AssetUpdate& Assets() { return AssetManager::Inst().Update(); }
void BackToTitle() { MVPManager::Inst().ChangeView(TransitionType::Fade, EUINames::UITitle); }

}  // namespace

void DownloadPresenter::OnEnter(bool first, const ScreenContext& context) {
  Device::Inst().SetKeepAwake(true);
  _view.SetDownloadMsg("");
  ShowProgress(0, 0);
  // Comes last, because it leads on to `OnSetData`, which starts the work at once.
  _model.SetData(first, context);
}

// Can run more than once per visit: from the Finish step, on leaving and on disabling. What is
// added here must bear repeating.
void DownloadPresenter::OnExit() {
  Device::Inst().SetKeepAwake(false);
  _coMain.Stop();
}

// The title hides this screen with `SetActive(false)`, so the loop and the keep-awake setting have
// to end on this route too.
void DownloadPresenter::OnDisable() {
  Presenter::OnDisable();
  OnExit();
}

void DownloadPresenter::OnSetData() {
  // A `tutorial_scene` of 0 or 1 gets the tables only; from 2 up the packages are fetched as well.
  _isFullsize = TutorialScene() >= TUTORIAL_PLAYED;
  _view.SetFullsize(_isFullsize);
  _mode = Mode::Ready;
  StartDownload();
}

void DownloadPresenter::StartDownload() {
  // Two loops at once would both act on `_mode` and run its steps twice.
  _coMain.Stop();
  _coMain = StartTask(CoMain());
}

Task DownloadPresenter::CoMain() {
  while (true) {
    switch (_mode) {
      case Mode::Ready: co_await CheckForUpdates(); break;
      case Mode::FileCountCheck: CountFiles(); break;
      case Mode::SizeCheck: AnnounceSize(); break;
      case Mode::Download: co_await Download(); break;
      case Mode::Finish:
        NextScene();
        // `_mode` stays at Finish, so without stopping the loop the next frame would call
        // `NextScene` again.
        OnExit();
        break;
      case Mode::Wait: break;
    }
    co_await NextFrame();
  }
}

Task DownloadPresenter::CheckForUpdates() {
  // One signal serves the requests in turn, so it is reset after each package check before the
  // next one waits on it.
  Signal answered;
  if (_isFullsize) {
    for (const auto check : {&AssetUpdate::CheckVersion, &AssetUpdate::CheckNewData}) {
      (Assets().*check)(answered.Raiser());
      co_await answered;
      answered.Reset();
      if (Assets().IsError()) co_return CreateErrorDialog();
    }
  }
  bool hasNewTables = false;
  DBManager::Inst().CheckTimestamp({&answered, [&](bool hasNew) {
                                      hasNewTables = hasNew;
                                      answered.Raise();
                                    }});
  co_await answered;
  // New tables are reason enough to download; needed packages count only for a full download. With
  // `_isFullsize` false and no new tables this goes straight to Finish.
  _mode = hasNewTables || (_isFullsize && Assets().IsNeeded()) ? Mode::FileCountCheck : Mode::Finish;
}

void DownloadPresenter::CountFiles() {
  // The denominator of the overall gauge: 12 packages and 3 tables make 15.
  _downloadMax = Assets().ProgressMax() + static_cast<int>(DBManager::Inst().DownloadList().size());
  _mode = _isFullsize ? Mode::SizeCheck : Mode::Download;
}

void DownloadPresenter::AnnounceSize() {
  // Set before any dialog opens, or the loop would open another one on the next frame.
  _mode = Mode::Wait;
  // In MB, like the free space. A size of 0 is announced as 1, and a size equal to the free space
  // still passes.
  const std::int64_t size = std::max<std::int64_t>(Assets().FullSize(), 1);
  const std::int64_t storage = OSInfo::Inst().GetStorage();
  LogError(fmt::format("端末の空き容量は{}MB", storage));
  if (size > storage) {
    PopupDialogSmall::Tell("NOTICE", SHORTAGE_MESSAGE, BackToTitle);
    return;
  }
  const auto notice = Instantiate<PopupDialogSmall>("PopupDownloadNotice", MVPManager::Inst().SubCanvas());
  // Runs once the notice has closed; the loop, idling in Wait, picks up the new mode.
  const Action<> begin(this, [this] { _mode = Mode::Download; });
  notice->Init("NOTICE", fmt::format(DOWNLOAD_MESSAGE, size),
               {notice, [notice, begin] { notice->CloseAndDestroy(begin); }});
  notice->CallOpenPopup();
}

// Packages come before tables. A retry after a table failure enters here again, so it goes through
// the packages first as well.
Task DownloadPresenter::Download() {
  if (_isFullsize) {
    co_await DownloadAssets();
    if (Assets().IsError()) co_return CreateErrorDialog();
    co_await NextFrame();
  }
  co_await DownloadTables();
  if (DBManager::Inst().IsError()) co_return CreateErrorDialog();
  ShowProgress(_downloadMax, 1);
  _mode = Mode::Finish;
}

Task DownloadPresenter::DownloadAssets() {
  _view.SetDownloadMsg("リソースをダウンロード中");
  Assets().LoadAll();
  while (Assets().IsLoading()) {
    ShowProgress(Assets().ProgressCount(), Assets().ProgressValue());
    co_await NextFrame();
  }
}

Task DownloadPresenter::DownloadTables() {
  constexpr std::size_t MAX_DOTS = 8;
  DBManager& master = DBManager::Inst();
  _view.SetDownloadMsg(_isFullsize ? "データをダウンロード中" : "データを初期化中");
  master.LoadAll();
  for (std::size_t frame = 1; master.IsLoading(); ++frame) {
    // The dots run from 1 to 8 over frames 1 to 8, vanish on frame 9 and begin again at 1 on frame
    // 10.
    if (!_isFullsize) _view.SetDownloadMsg("データを初期化中" + std::string(frame % (MAX_DOTS + 1), '.'));
    // Tables count on from the packages: 12 packages and 1 table out of 15 show as 86%.
    ShowProgress(Assets().ProgressCount() + master.ProgressCnt(), master.ProgressValue());
    co_await NextFrame();
  }
}

void DownloadPresenter::ShowProgress(int filesDone, float fileProgress) {
  // The total is 0 until `CountFiles` has first run, and the gauge then stays empty instead of
  // dividing by zero.
  _view.SetFullRate(_downloadMax > 0 ? static_cast<float>(filesDone) / static_cast<float>(_downloadMax) : 0);
  _view.SetOneRate(fileProgress);
}

void DownloadPresenter::CreateErrorDialog() {
  _coMain.Stop();
  PopupDialogSmall::Ask("ERROR", "通信に失敗しました。リトライしますか？", {this, &DownloadPresenter::StartDownload},
                        BackToTitle);
}

void DownloadPresenter::NextScene() {
  // Below 2 the tutorial quest starts. At exactly 2 the server is first told 3, and the screen
  // changes on its reply; from 3 up it changes at once.
  if (!_isFullsize) {
    StartTutorial();
  } else if (TutorialScene() == TUTORIAL_PLAYED) {
    APIManager::Inst()
        .SendSaveSceneApi(TUTORIAL_RECORDED)
        .MustSucceed()
        .Then(this, &DownloadPresenter::EnterNextScreen);
  } else {
    EnterNextScreen();
  }
}

void DownloadPresenter::EnterNextScreen() {
  if (const auto screen = TryParseEUINames(_model._nextScene)) {
    MVPManager::Inst().ChangeView(TransitionType::Fade, *screen, _model._nextParam);
  }
}

void DownloadPresenter::StartTutorial() {
  APIManager::Inst()
      .SendQuestStartApi(TUTORIAL_QUEST_ID, /*partyId=*/1, {}, {}, /*memoryStoneType=*/0)
      .MustSucceed()
      .Then(this,
            [] {
              MVPManager::Inst().IsUpdateAP = true;
              // The cached entry goes only after the quest start has been answered, and before the
              // quest screen opens.
              CacheSystem::Clear(BATTLE_RESUME_KEY);
              MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIQuestStep);
            })
      .OnFailure(this, [](const std::string& message) { LogError(message); });
}

}  // namespace VL
