#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>
#include <fstream>

#include "app/screen/MVPManager.h"
#include "base/Files.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Stage.h"
#include "net/APIManager.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Session.h"

// The real game, brought to a screen by a script in bench/scenes/.
namespace VL {
namespace {

constexpr int FRAMES_MEASURED = 1200;
constexpr int SCREEN_CHANGES = 200;
// A screen of every feature. The guild's and the arena's need a member of a guild while its battle is on, which the
// tour's scene sets up.
constexpr EUINames TOUR[] = {
    EUINames::UIQuestTop,    EUINames::UICharacterList, EUINames::UIItemTop,          EUINames::UIOrganizeQuest,
    EUINames::UIGachaTop,    EUINames::UITownTop,       EUINames::UIExpeditionTop,    EUINames::UIPictureBook,
    EUINames::UIOtherTop,    EUINames::UIGuildTop,      EUINames::UIGuildPreparation, EUINames::UIOrganizeGuild,
    EUINames::UIGuildBattle, EUINames::UIMypage};

Drive::Options SessionOptions() { return {.out = Files::InstallFolder() / "shots-bench"}; }

bool Prepare(benchmark::State& state, Drive::Session& session, const std::string& scene) {
  const auto failure = Drive::Play(Drive::SourceFolder() / "bench" / "scenes" / (scene + ".play"), session);
  if (failure) state.SkipWithError(failure->c_str());
  return !failure;
}

/// Logic, layout and the mesh that the renderer gets. `share` is of a 60 Hz frame.
void Frame(benchmark::State& state, const char* scene) {
  Drive::Session session(SessionOptions());
  if (!Prepare(state, session, scene)) return;
  Painter painter;
  for (auto _ : state) {
    session.Step();
    benchmark::DoNotOptimize(&painter.Paint(Stage::Inst().Root()));
  }
  state.counters["share"] = {Engine::STEP, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK_CAPTURE(Frame, home, "home")->Iterations(FRAMES_MEASURED);
BENCHMARK_CAPTURE(Frame, battle, "battle")->Iterations(FRAMES_MEASURED);
BENCHMARK_CAPTURE(Frame, characters, "characters")->Iterations(FRAMES_MEASURED);

double ResidentMegabytes() {
  // What the allocator has kept only for reuse is not the game's.
  malloc_trim(0);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Draws every frame as the player's device would, so that the pictures are decoded and uploaded: in a window on the
/// display, or without one in a window that SDL only pretends to show.
Drive::Options WindowOptions() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Drive::Options options = SessionOptions();
  options.showsWindow = true;
  options.keepsRealTime = false;
  return options;
}

// False, with the reason given to `state`, if a screen did not open: its memory would not be measured.
bool Tour(benchmark::State& state, Drive::Session& session, int changes) {
  for (int i = 0; i < changes; ++i) {
    const EUINames screen = TOUR[i % std::size(TOUR)];
    MVPManager::Inst().ChangeView(screen);
    session.StepUntil([] { return APIManager::Inst().IsIdle() && !MVPManager::Inst().IsChanging(); }, 60);
    if (!MVPManager::Inst().IsScene(screen)) {
      state.SkipWithError(fmt::format("the tour did not reach {}", ToString(screen)).c_str());
      return false;
    }
  }
  return true;
}

/// The whole process, with the sandbox in it. Run it alone, so that no other benchmark's memory counts.
void Memory(benchmark::State& state) {
  Drive::Session session(WindowOptions());
  if (!Prepare(state, session, "tour")) return;
  const double home = ResidentMegabytes();
  state.counters["homeMB"] = home;
  if (!Tour(state, session, std::size(TOUR))) return;
  const double toured = ResidentMegabytes();
  // Whole tours, so that the last figure is taken at home as the first was.
  constexpr int tours = (SCREEN_CHANGES + std::ssize(TOUR) - 1) / std::ssize(TOUR);
  for (auto _ : state) {
    if (!Tour(state, session, tours * std::ssize(TOUR))) return;
  }
  state.counters["touredMB"] = toured;
  state.counters["growth%"] = (ResidentMegabytes() / toured - 1) * 100;
  // A kill and a relaunch in the same process: at home again, nothing of the first game may be left.
  if (!Prepare(state, session, "relaunch")) return;
  const double relaunched = ResidentMegabytes();
  state.counters["relaunchedMB"] = relaunched;
  state.counters["keptByKill%"] = (relaunched / home - 1) * 100;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace VL
