/*
 * Runs the game in a desktop window. main reads the command line and the settings, Play creates
 * the window, device, transports and audio that the game needs, and RunUntilClosed steps the game
 * at a fixed rate until the window closes.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "base/Clock.h"
#include "base/Program.h"
#include "base/Settings.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/http/CurlTransport.h"
#include "engine/socket/BeastWebSocketTransport.h"
#include "engine/window/Window.h"
#include "main/Game.h"
#include "platform/DesktopDevice.h"

namespace VL {
namespace {

using Timer = std::chrono::steady_clock;

// At 60 frames a second, whole-number division gives 16,666,666 nanoseconds.
constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / Engine::FRAMES_PER_SECOND;
// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr int MOST_STEPS_PER_DRAW = 6;

std::filesystem::path DefaultDataFolder() {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME")) return std::filesystem::path(dataHome) / "solvantide";
  const char* home = std::getenv("HOME");
  // Without a home folder the path is relative to the current one.
  return std::filesystem::path(home ? home : ".") / ".local/share/solvantide";
}

// Steps at a fixed rate, whatever the display's, and draws whenever there is something new.
void RunUntilClosed(Game& game, Window& window) {
  bool isPaused = false;
  for (auto due = Timer::now(); !window.IsClosed(); std::this_thread::sleep_until(due)) {
    window.Poll();
    // The flag flips inside the argument, so the game hears of each change once and not on every
    // pass.
    if (window.IsMinimised() != isPaused) game.SetPaused(isPaused = !isPaused);
    const auto now = Timer::now();
    // After a stall of one second, the start moves up to six frames before now and the rest is
    // skipped. The loop leaves the due time later than now, and the outer loop sleeps until then.
    for (due = std::max(due, now - FRAME * MOST_STEPS_PER_DRAW); due <= now; due += FRAME) game.Step();
    // A minimised window stops the drawing but not the steps.
    if (!isPaused) window.Draw();
  }
}

void Play(const Settings& settings, const std::filesystem::path& dataFolder) {
  // Locals are destroyed in reverse order, so what is declared above the game outlives it. The
  // game refers to the transports and needs the clock and the device until its end.
  Window window("Solvantide");
  SystemClock clock;
  DesktopDevice device(dataFolder);
  CurlTransport transport;
  BeastWebSocketTransport sockets;
  const auto audio = OpenSdlAudioOutput();
  Game game({.settings = settings,
             .transport = transport,
             .sockets = sockets,
             .seed = std::random_device()(),
             .audio = audio.get()});
  RunUntilClosed(game, window);
  device.Prefs().Save();
}

}  // namespace
}  // namespace VL

int main(int argc, char** argv) {
  CLI::App app("Plays Solvantide in a window.", "solvantide");
  std::string settingsFile;
  // Set before the option is declared, so the help text can show it as the default.
  std::string dataFolder = VL::DefaultDataFolder();
  app.add_option("--settings", settingsFile, "The file with the servers' addresses and keys")->required();
  app.add_option("--data-dir", dataFolder, "The folder for saved data and downloads")->capture_default_str();

  return VL::RunProgram(app, argc, argv, [&] {
    VL::Play(VL::Settings::Load(settingsFile), dataFolder);
    return 0;
  });
}
