#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "engine/socket/WebSocketTransport.h"
#include "tools/drive/AudioRecorder.h"
#include "tools/drive/FaultLedger.h"

namespace VL {
class Device;
class Game;
class HttpTransport;
class WebSocketTransport;
class Window;
namespace Sandbox {
class Server;
}
}  // namespace VL

namespace VL::Drive {
class NginxPeer;
}

namespace VL::Drive {

struct Options {
  /// Where screenshots go.
  std::filesystem::path out;
  std::uint64_t seed = 1;
  bool usesSockets = false;
  /// Unexpected faults fail the journey only at its end.
  bool keepsGoing = false;
  bool isVerbose = false;
  /// Also plays in a real window, in real time.
  bool showsWindow = false;
  /// False draws each frame in the window as soon as the last is done.
  bool keepsRealTime = true;
};

/// The repository that this program was built from.
std::filesystem::path SourceFolder();

/// The world of one journey: a virtual clock, a fresh sandbox, the player's devices and the game that runs on one.
class Session {
 public:
  explicit Session(Options options);
  ~Session();

  const Options& GetOptions() const { return _options; }
  ManualClock& Time() { return _clock; }
  FaultLedger& Reports() { return _reports; }
  AudioRecorder& Audio() { return _audio; }

  /// Holds all that the devices and the sandbox have stored.
  const std::filesystem::path& Scratch() const { return _scratch; }
  /// Runs once, when the present frame is over.
  std::function<void()> afterFrame;
  /// Hears of each request before the sandbox does.
  std::function<void(const std::string& path)> onRequest;

  /// Only before the sandbox is first used.
  void ChooseAccount(std::string account);
  /// Only before the sandbox is first used: the lists, tables, packages and banners come from a stock web server over
  /// loopback, with a certificate made out to this name, and everything goes through real sockets.
  void ServeFilesFromNginx(std::string certificateName);
  Sandbox::Server& Server();
  /// For each path, how far into the sandbox's log the `request` condition has looked.
  std::map<std::string, size_t> requestsSeen;

  /// Only while no game runs. Each name has a data folder of its own.
  void UseDevice(std::string name);
  /// Made on first use, so that it can be scripted before the launch; a kill ends it.
  Device& Phone();
  std::filesystem::path PhoneFolder() const { return _scratch / "devices" / _deviceName; }

  /// Without the title, the game has empty canvases and all of the sample game's art at hand.
  void Launch(bool entersTitle);
  void Kill();
  /// Ends the game as its window's close button does: the window hears of it, and the game ends as after its loop.
  void CloseWindow();
  bool IsRunning() const { return _game != nullptr; }
  /// Fails the journey when none runs.
  Game& RunningGame() const;

  /// Fails the journey after a frame with an unexpected fault.
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Runs the game until `holds`, which may be at once. False when `seconds` have passed first.
  bool StepUntil(const std::function<bool()>& holds, double seconds);

  /// Before a fork and in both copies after it. Over loopback the copy that goes on with the journey keeps its
  /// connections to itself, so that what it sends and receives never reaches the other copy.
  void NotifyFork(ForkEvent event);

  /// Writes NAME.png to the output folder and gives its path. NAME.shown lists the screens and popups in it.
  std::filesystem::path Shoot(const std::string& name) const;

 private:
  void ShowFrame();
  Window& OpenWindow();

  Options _options;
  std::filesystem::path _scratch;
  FaultLedger _reports;
  ManualClock _clock;
  AudioRecorder _audio;
  std::string _account = "new";
  std::string _deviceName = "first";
  int _port = 8080;
  std::unique_ptr<NginxPeer> _files;
  std::unique_ptr<Sandbox::Server> _server;
  std::unique_ptr<HttpTransport> _transport;
  std::unique_ptr<WebSocketTransport> _sockets;
  std::unique_ptr<Device> _device;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Game> _game;
};

}  // namespace VL::Drive
