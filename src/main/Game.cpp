/*
 * Puts the client together and drives it. The constructor makes the managers, connects the hooks
 * through which lower levels reach the screens and popups, and loads the first scene. After that
 * the caller runs Step once per frame. Destruction shuts the engine down first and then releases
 * the managers.
 */
#include "main/Game.h"

#include "app/ApplicationCustom.h"
#include "app/PopupLoading.h"
#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/BannerCache.h"
#include "assets/OSInfo.h"
#include "base/Constants.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/http/Http.h"
#include "engine/markup/Templates.h"
#include "engine/socket/WebSockets.h"
#include "main/ServerDialogs.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "net/PurchasePipeline.h"
#include "platform/Device.h"
#include "player/PushNotification.h"
#include "player/UserDataManager.h"
#include "town/TownTopParam.h"

namespace VL {

// Lowest level first: each may use those above it in this list when it is made.
struct Game::Managers {
  explicit Managers(const Setup& setup)
      : constants(setup.settings), random(setup.seed), http(setup.transport), webSockets(setup.sockets) {}

  Logger logger;
  Constants constants;
  Random random;
  Engine engine;
  Http http;
  WebSockets webSockets;
  DBManager master;
  OSInfo osInfo;
  AssetManager assets;
  PushNotification notifications;
  UserDataManager player;
  ServerDialogs serverDialogs;
  // The API client gets the dialogs at construction, so they must be declared above it.
  APIManager api{serverDialogs};
  PurchasePipeline purchases;
  TownTopParam town;
  ApplicationCustom bars{Device::Inst().Bars()};
};

// The managers come first, because the rest of this constructor works through them.
Game::Game(Setup setup) : _managers(std::make_unique<Managers>(setup)) {
  const std::filesystem::path resources = Files::InstallFolder() / "resources";
  _managers->engine.Mount(std::make_shared<FolderSource>(resources));
  Templates::Inst().AddResources(resources);
  if (setup.audio) Audio::Inst().SetOutput(*setup.audio);
  // The master data knows nothing of banners or assets, so clearing its cache reaches them through
  // this hook.
  _managers->master.onCacheClear = [] {
    BannerCache::Clear();
    AssetManager::Inst().CacheClear();
  };
  _managers->player.hooks.refreshHeader = MVPManager::RefreshHeader;
  _managers->player.hooks.onInitialized = [] {
    // Player data can be initialised while there is no screen manager yet.
    if (MVPManager::Exists()) MVPManager::Inst().IsUpdateAP = true;
  };
  _managers->master.onLoadWaiting = [](bool isWaiting) { PopupLoading::Inst().SetIsManual(isWaiting); };
  _managers->master.onLoadFailed = [](Action<> retry) {
    PopupDialogSmall::Ask(
        "ERROR", "データの読み込みに失敗しました。\nリトライしますか？\n<size=22>※CANCELでタイトルに戻ります。</size>",
        retry, MVPManager::GoTitle);
  };
  // The scene comes last, so that whatever it starts finds the hooks connected.
  MVPManager::LoadScene(setup.entersTitle ? MVPManager::SceneRoot::Title : MVPManager::SceneRoot::None).SetActive(true);
}

// This body runs before the members are destroyed, so the engine shuts down while the managers are
// still alive.
Game::~Game() { _managers->engine.Shutdown(); }

void Game::Step() {
  Guarded([] { Device::Inst().Update(); });
  Guarded([this] { _managers->player.Update(); });
  Guarded([this] { _managers->http.Update(); });
  Guarded([this] { _managers->webSockets.Update(); });
  // The engine steps last, so it works on what the updates above changed in the same frame.
  _managers->engine.Step();
}

void Game::SetPaused(bool paused) {
  if (!paused) Device::Inst().Ads().TrackSession();
}

}  // namespace VL
