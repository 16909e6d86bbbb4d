#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Faults.h"
#include "engine/core/Engine.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "sandbox/server/Server.h"
#include "tests/support/TempFolder.h"

namespace VL {

/// Takes the screens' place, and notes what the API client asks of them.
struct RecordingHost : API::APIHost {
  void SetLoading(bool value) override { isLoading = value; }
  void OpenDialog(Dialog dialog) override { dialogs.push_back(std::move(dialog)); }
  void OpenMaintenance(const std::string& message, Action<> onClosed) override {
    dialogs.push_back({.title = "MAINTENANCE", .message = message, .onClosed = onClosed});
  }
  void HidePopups() override { moves += "hide;"; }
  void GoTitle() override { moves += "title;"; }
  void Redirect(int screen) override { moves += "screen " + std::to_string(screen) + ";"; }
  void Reload() override { moves += "reload;"; }

  /// Answers the newest dialog.
  void PressOk();
  void PressCancel();

  bool isLoading = false;
  std::vector<Dialog> dialogs;
  std::string moves;
};

/// The client without its screens, logged in to a sandbox with the sample game: for tests of routes and senders. Any
/// fault that the test does not take fails it.
///
///     const Json reply = Ask(api().SendHomeTopApi());
class ApiFixture : public testing::Test {
 protected:
  explicit ApiFixture(const std::string& account = "veteran");
  ~ApiFixture() override;

  /// Kills the client, if one runs, then starts another on the same data folder and loads the player.
  void Launch();
  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * Engine::FRAMES_PER_SECOND)); }
  /// Waits for a request. Null unless it succeeded.
  Json Ask(APIRequest& request);

  APIManager& api() { return APIManager::Inst(); }
  UserDataManager& player() { return UserDataManager::Inst(); }
  RecordingHost& host();
  /// How many requests for a path have reached the server.
  int Seen(const std::string& path) const;
  std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

 private:
  struct Client;

  std::vector<std::string> _faults;
  Faults::Watcher _watcher;

 protected:
  TempFolder folder;
  ManualClock clock;
  Sandbox::Server server;

 private:
  std::unique_ptr<Client> _client;
};

}  // namespace VL
