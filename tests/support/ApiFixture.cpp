/*
 * Runs a whole client against a sandbox server inside the test's process, with no screens and time
 * that moves only by Step. Launch builds a Client and loads the player through Ask, which steps
 * frames until the API client is idle. The server, clock and folder belong to the fixture, so they
 * outlast each Client and a relaunch finds the earlier state.
 */
#include "tests/support/ApiFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "assets/OSInfo.h"
#include "base/Constants.h"
#include "base/Files.h"
#include "engine/http/Http.h"
#include "master/DBManager.h"
#include "net/PurchasePipeline.h"
#include "platform/Device.h"
#include "player/PushNotification.h"
#include "sandbox/server/InProcessTransport.h"
#include "tests/support/MasterRows.h"

namespace VL {

// Copies the dialog and removes it before calling back, because a callback may open another: that
// would grow the vector and leave the new dialog, not this one, at its end. With no dialog open,
// at() throws.
void RecordingHost::PressOk() {
  const Dialog dialog = dialogs.at(dialogs.size() - 1);
  dialogs.pop_back();
  dialog.onOk();
  dialog.onClosed();
}

void RecordingHost::PressCancel() {
  const Dialog dialog = dialogs.at(dialogs.size() - 1);
  dialogs.pop_back();
  dialog.onCancelled();
}

struct ApiFixture::Client {
  Client(const std::filesystem::path& folder, Sandbox::Server& server)
      : device(folder), constants(server.ClientSettings()), transport(server) {
    LoadSampleGame(master);
  }
  // Runs before the members are destroyed, so the engine shuts down while the player, API client
  // and transport still exist.
  ~Client() { engine.Shutdown(); }

  Device device;
  Constants constants;
  Sandbox::InProcessTransport transport;
  Engine engine;
  Http http{transport};
  DBManager master;
  OSInfo osInfo;
  PushNotification notifications;
  UserDataManager player;
  RecordingHost host;
  APIManager api{host};
  PurchasePipeline purchases;
};

ApiFixture::ApiFixture(const std::string& account)
    : _watcher([this](const std::string& fault) { _faults.push_back(fault); }),
      server({.content = Files::InstallFolder() / "content", .state = folder.Path() / "server", .account = account},
             clock) {
  Launch();
}

// The client goes first, so that faults raised by its shutdown are still caught and counted. Those
// taken with TakeFaults no longer fail the test.
ApiFixture::~ApiFixture() {
  _client.reset();
  EXPECT_THAT(_faults, testing::IsEmpty());
}

void ApiFixture::Launch() {
  // Without this, make_unique would build the second client while the first was still alive on the
  // same device folder.
  _client.reset();
  _client = std::make_unique<Client>(folder.Path() / "device", server);
  player().Initialize(Ask(api().SendLoadApi("ja-JP", "JP")));
}

void ApiFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Time moves on by one frame before the updates, so all of them see the new time.
    clock.Advance(TimeSpan(TimeSpan::TICKS_PER_SECOND / Engine::FRAMES_PER_SECOND));
    _client->device.Update();
    _client->player.Update();
    _client->http.Update();
    _client->engine.Step();
  }
}

Json ApiFixture::Ask(APIRequest& request) {
  constexpr int MAX_FRAMES = 20;
  // Shared with the callback, since Ask gives up after 20 frames and the request may answer later,
  // when a local would be gone. A failure or a late answer leaves the returned value null.
  const auto reply = std::make_shared<Json>();
  request.Then(Unowned([reply](const Json& map) { *reply = map; }));
  // Waits for the API client as a whole to be idle, not for this request alone.
  for (int i = 0; i < MAX_FRAMES && !api().IsIdle(); ++i) Step();
  return *reply;
}

RecordingHost& ApiFixture::host() { return _client->host; }

int ApiFixture::Seen(const std::string& path) const {
  return static_cast<int>(std::ranges::count(server.Requests(), path, &Sandbox::Request::path));
}

}  // namespace VL
