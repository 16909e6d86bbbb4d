#include <benchmark/benchmark.h>
#include <unistd.h>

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
constexpr EUINames TOUR[] = {EUINames::UIQuestTop, EUINames::UICharacterList, EUINames::UIItemTop,
                             EUINames::UIOrganizeQuest, EUINames::UIMypage};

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
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Each screen is drawn, since only that decodes its pictures.
void Tour(Drive::Session& session, int changes) {
  for (int i = 0; i < changes; ++i) {
    MVPManager::Inst().ChangeView(TOUR[i % std::size(TOUR)]);
    session.StepUntil([] { return APIManager::Inst().IsIdle() && !MVPManager::Inst().IsChanging(); }, 60);
    benchmark::DoNotOptimize(Screenshot());
  }
}

/// The whole process, with the sandbox in it. Run it alone, so that no other benchmark's memory counts.
void Memory(benchmark::State& state) {
  Drive::Session session(SessionOptions());
  if (!Prepare(state, session, "home")) return;
  benchmark::DoNotOptimize(Screenshot());
  state.counters["homeMB"] = ResidentMegabytes();
  Tour(session, 2 * std::size(TOUR));
  const double before = ResidentMegabytes();
  for (auto _ : state) Tour(session, SCREEN_CHANGES);
  state.counters["touredMB"] = before;
  state.counters["growth%"] = (ResidentMegabytes() / before - 1) * 100;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace VL
