#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/draw/Painter.h"
#include "engine/layout/LayoutSource.h"
#include "engine/markup/Registry.h"
#include "engine/markup/Templates.h"
#include "engine/scene/Stage.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// The sanitizers bring their own allocator, so allocations are counted in the release build only.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace VL {
namespace {

constexpr int NODES_PER_PAGE = 2000;
constexpr int WARM_UP_FRAMES = 5;

/// Is called every frame, and notices whenever its row is laid out.
struct Witness : Component, LayoutSource {
  void Update() override { benchmark::ClobberMemory(); }
  LayoutWish Measure(Axis) override {
    ++measurements;
    return {.preferred = 2};
  }
  int measurements = 0;
};
const RegisterElement<Witness> ELEMENT("witness");

/// 400 rows of five nodes.
constexpr const char* PAGE = R"(
  <grid fill="0" cell="90 26">
    <row repeat="400" spacing="2">
      <image color="#246" fill="0"/>
      <image color="#fc4" size="16"/>
      <text fontSize="14" text="Lv{n}"/>
      <witness/>
    </row>
  </grid>)";

int Measurements(const Node& scene) {
  int total = 0;
  for (const Witness* witness : scene.GetComponentsInChildren<Witness>(Hidden::Include)) total += witness->measurements;
  return total;
}

/// A frame in which nothing changes, up to the mesh that the renderer gets.
void Frame(benchmark::State& state, int hiddenNodes) {
  Engine engine;
  Templates::Inst().Add("Page", PAGE);
  Node& scene = Stage::Inst().AddScene("scene");
  const Node& page = Templates::Inst().Instantiate("Page", scene);
  for (int made = 0; made < hiddenNodes; made += NODES_PER_PAGE) page.Clone(scene).SetActive(false);

  Painter painter;
  const auto runFrame = [&] {
    engine.Step();
    benchmark::DoNotOptimize(&painter.Paint(Stage::Inst().Root()));
  };
  for (int i = 0; i < WARM_UP_FRAMES; ++i) runFrame();

  const int measuredBefore = Measurements(scene);
  size_t allocated = 0;
  for (auto _ : state) {
    const size_t before = allocations;
    runFrame();
    allocated += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["layouts"] = Measurements(scene) - measuredBefore;
}
BENCHMARK_CAPTURE(Frame, plain, 0);
BENCHMARK_CAPTURE(Frame, hidden, 10 * NODES_PER_PAGE);

}  // namespace
}  // namespace VL
