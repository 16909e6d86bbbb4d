/*
 * Sets up a game, its phone and a sandbox server, and moves them forward one frame at a time on a
 * virtual clock. Server builds the sandbox and its transports on first use and keeps them for the
 * whole session, so the account and the file server have to be chosen before that. Launch joins
 * phone, sandbox and transports into a game; Kill drops game and phone but leaves the scratch
 * folder, so a later launch under the same device name gets the same phone folder.
 */
#include "tools/drive/Session.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "app/PartsTouchEffect.h"
#include "app/screen/MVPManager.h"
#include "base/Files.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/draw/PictureFile.h"
#include "engine/markup/Templates.h"
#include "engine/scene/Stage.h"
#include "engine/window/Window.h"
#include "main/Game.h"
#include "platform/Device.h"
#include "sandbox/server/InProcessTransport.h"
#include "sandbox/server/InProcessWebSockets.h"
#include "sandbox/server/Server.h"
#include "tools/drive/LoopbackTransport.h"
#include "tools/drive/LoopbackWebSockets.h"
#include "tools/drive/NginxPeer.h"
#include "tools/drive/PrivateLoopback.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"
#include "tools/drive/SystemLibraries.h"

namespace VL::Drive {
namespace {

namespace fs = std::filesystem;

/// Rounded up, so that sixty frames are never less than a second.
constexpr TimeSpan FRAME_TIME(TimeSpan::TICKS_PER_SECOND / Engine::FRAMES_PER_SECOND + 1);
/// Searching the screen costs more than a frame does, so a long wait looks less often.
constexpr int EAGER_FRAMES = 30;
constexpr int FRAMES_BETWEEN_LOOKS = 4;

// Rounds to the nearest frame, so a time shorter than half a frame gives no frames at all.
int ToFrames(double seconds) { return static_cast<int>(std::lround(seconds * Engine::FRAMES_PER_SECOND)); }

fs::path MakeScratchFolder() {
  std::string path = fs::temp_directory_path() / "solvantide-drive-XXXXXX";
  if (!mkdtemp(path.data())) throw Failure("cannot make a temporary folder");
  return path;
}

// A missing folder only sets the error code and leaves the loop nothing to visit. Scenes are named
// by file stem alone, whatever subfolder they are in.
void AddTestScenes() {
  std::error_code noScenes;
  for (const fs::path& file : fs::recursive_directory_iterator(SourceFolder() / "tests" / "scenes", noScenes)) {
    if (file.extension() == ".xml") Templates::Inst().Add(file.stem(), Files::Read(file).value_or(""));
  }
}

// Lists a parent before its children, one name to a line. An inactive node hides everything below
// it, while an active one that is not visible is left out but still searched.
std::string ScreensAndPopupsUnder(const Node& node) {
  if (!node.IsActive()) return "";
  const bool isOne = node.Name().starts_with("UI") || node.Name().starts_with("Popup");
  std::string names = isOne && IsVisible(node) ? node.Name() + "\n" : "";
  for (const Node& child : node.Children()) names += ScreensAndPopupsUnder(child);
  return names;
}

}  // namespace

fs::path SourceFolder() { return (Files::InstallFolder() / ".." / "..").lexically_normal(); }

Session::Session(Options options) : _options(std::move(options)), _scratch(MakeScratchFolder()) {}

// The game and the phone end before the scratch folder goes, because the phone's folder lies
// inside it.
Session::~Session() {
  Kill();
  _files.reset();
  Files::Remove(_scratch);
}

void Session::ServeFilesFromNginx(std::string certificateName) {
  if (_server) throw Failure("the file server must be chosen before the launch and before any sandbox step");
  _files = std::make_unique<NginxPeer>(
      NginxPeer::Options{.root = Files::InstallFolder() / "content", .certificateName = std::move(certificateName)});
  // nginx listens on real ports, so Server has to build the socket transports and not the
  // in-process ones.
  _options.usesSockets = true;
}

void Session::ChooseAccount(std::string account) {
  if (_server) throw Failure("the account must be chosen before the launch and before any sandbox step");
  _account = std::move(account);
}

void Session::NotifyFork(ForkEvent event) {
  if (!_options.usesSockets || !_sockets) return;
  // The connections are replaced before the sockets hear of the fork, so whatever they do in
  // answer already runs over connections that this copy alone holds.
  if (event == ForkEvent::Child) KeepLoopbackToItself(_port);
  _sockets->NotifyFork(event);
}

Sandbox::Server& Session::Server() {
  if (_server) return *_server;
  _server = std::make_unique<Sandbox::Server>(Sandbox::Server::Options{.content = Files::InstallFolder() / "content",
                                                                       .state = _scratch / "sandbox",
                                                                       .account = _account,
                                                                       .seed = _options.seed},
                                              _clock);
  _server->onRequest = onRequest;
  if (_options.usesSockets) {
    auto loopback = std::make_unique<LoopbackTransport>(*_server);
    _port = loopback->Port();
    if (_files) loopback->TrustOnly(_files->Authority());
    // Made from the transport before its pointer is moved away below. The move leaves the object
    // itself where it is.
    _sockets = std::make_unique<LoopbackWebSockets>(*loopback);
    _transport = std::move(loopback);
  } else {
    _transport = std::make_unique<Sandbox::InProcessTransport>(*_server);
    _sockets = std::make_unique<Sandbox::InProcessWebSockets>(*_server);
  }
  return *_server;
}

void Session::UseDevice(std::string name) {
  if (IsRunning()) throw Failure("kill the game before changing the device");
  _device.reset();
  _deviceName = std::move(name);
}

Device& Session::Phone() {
  if (!_device) _device = std::make_unique<Device>(PhoneFolder());
  return *_device;
}

void Session::Launch(bool entersTitle) {
  if (IsRunning()) throw Failure("the game is running already");
  // Called for its effect: the phone exists before the game is made.
  Phone();
  // Has to come before the settings are asked for, because over sockets this call is what sets
  // _port.
  const Sandbox::Server& server = Server();
  Settings settings = server.ClientSettings(_port);
  if (_files) {
    // Packages over plain HTTP/1.1, in chunks; the rest over HTTPS and HTTP/2.
    settings.masterRel = _files->HttpsBase() + "master/";
    settings.imageRel = _files->HttpsBase() + "image/";
    settings.dataRel = _files->HttpBase() + "data/";
  }
  _game = std::make_unique<Game>(Game::Setup{.settings = settings,
                                             .transport = *_transport,
                                             .sockets = *_sockets,
                                             .seed = _options.seed,
                                             .audio = &_audio,
                                             .entersTitle = entersTitle});
  AddTestScenes();
  if (!entersTitle) Engine::Inst().Mount(std::make_shared<FolderSource>(Files::InstallFolder() / "staging" / "assets"));
  // Runs the first frame, so that a fault during the launch is reported here unless the session
  // keeps going.
  Step();
}

void Session::Kill() {
  _game.reset();
  _device.reset();
  // The next launch starts with an empty recording.
  _audio = {};
}

Game& Session::RunningGame() const {
  if (!_game) throw Failure("the game is not running");
  return *_game;
}

// The clock moves first, so the game sees the new time in its frame, and it moves even when no
// game runs. Faults are checked last, so that those raised by the callback count for this frame
// too.
void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    _clock.Advance(FRAME_TIME);
    if (_game) _game->Step();
    if (_game && _options.showsWindow) ShowFrame();
    // The callback is taken out before it is called, so it runs once and may set another for the
    // next frame.
    if (afterFrame) std::exchange(afterFrame, {})();
    if (!_options.keepsGoing) _reports.FailIfUnexpected();
  }
}

Window& Session::OpenWindow() {
  if (!_window) {
    _window = std::make_unique<Window>("Solvantide");
    KeepSystemLibrariesLoaded();
  }
  return *_window;
}

void Session::CloseWindow() {
  RunningGame();
  // Without a display the window is SDL's unseen one; it hears of a close all the same.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The driver is chosen before this, since SDL reads the variable when its video starts. One
  // already named in the environment is kept.
  Window& window = OpenWindow();
  // What the system sends when the close button of the game's only window is pressed.
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .windowID = 0, .event = SDL_WINDOWEVENT_CLOSE};
  SDL_PushEvent(&event);
  event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  window.Poll();
  if (!window.IsClosed()) throw Failure("the window did not take the close");
  // As the game's own program does once its loop has seen the window closed.
  Phone().Prefs().Save();
  // Comes after the save, because it drops the phone whose preferences were saved.
  Kill();
  _window.reset();
}

void Session::ShowFrame() {
  // Taken before the drawing, so that the sleep covers only what the drawing leaves of the step.
  const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(Engine::STEP);
  OpenWindow();
  _window->Poll();
  if (_window->IsClosed()) throw Failure("the window was closed");
  _window->Draw();
  if (_options.keepsRealTime) std::this_thread::sleep_until(next);
}

void Session::StepSeconds(double seconds) { Step(ToFrames(seconds)); }

// Looks after each of the first 30 frames, then after every fourth: 30, 34, 38 and so on. The
// condition is asked before the limit, so a last stride past the limit still counts: with a limit
// of 60 frames the looks fall at 58 and 62, and success at 62 gives true.
bool Session::StepUntil(const std::function<bool()>& holds, double seconds) {
  for (int frames = 0; !holds();) {
    if (frames >= ToFrames(seconds)) return false;
    const int stride = frames < EAGER_FRAMES ? 1 : FRAMES_BETWEEN_LOOKS;
    Step(stride);
    frames += stride;
  }
  return true;
}

// Steps no frame, so the picture and the list of screens show the same moment.
fs::path Session::Shoot(const std::string& name) const {
  RunningGame();
  // A journey taps far faster than a player, and the ripples would hide what the picture is for.
  for (PartsTouchEffect* ripple : MVPManager::FrontCanvas().GetComponentsInChildren<PartsTouchEffect>()) {
    // Removed at once, because the picture is taken below with no frame in between.
    ripple->GetNode().DestroyNow();
  }
  const fs::path file = _options.out / (name + ".png");
  if (!Files::Write(file, PictureFile::EncodePng(Screenshot()))) {
    throw Failure(fmt::format("cannot write {}", file.string()));
  }
  Files::Write(_options.out / (name + ".shown"), ScreensAndPopupsUnder(Stage::Inst().Root()));
  return file;
}

}  // namespace VL::Drive
