#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "engine/Ui.h"
#include "engine/core/AssetSource.h"
#include "engine/draw/Painter.h"
#include "engine/input/ScrollView.h"
#include "engine/markup/Templates.h"
#include "engine/scene/Stage.h"
#include "ui/EffectButton.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

/// Back and forth over a stretch that the shortest list has too, in the middle of the list.
constexpr float STRETCH = 700;
constexpr float SPEED = 35;

/// One frame, with its painting but no rasterising, while a pooled grid of that many items scrolls.
void Scroll(benchmark::State& state) {
  Engine engine;
  engine.Mount(std::make_shared<FolderSource>(Files::InstallFolder() / "resources"));
  Templates::Inst().AddResources(Files::InstallFolder() / "resources");
  Templates::Inst().Add("List", R"(<pool childMax="44" size="700 1000"/>)");
  Templates::Inst().Add("Cell", R"(<button style="list-row" width="160" label="0"/>)");

  const auto pool = Instantiate<ScrollObjectPool>("List", Stage::Inst().AddScene("bench"));
  pool->Init({170, 110}, 4, "Cell", true);
  const auto fill = [](Node& cell, int index) {
    cell.GetComponent<EffectButton>()->SetLabel(std::to_string(index % 100));
  };
  pool->UpdateScrollData(static_cast<int>(state.range(0)), fill, true);
  pool->View().SetNormalizedPosition(Axis::Y, 0.5f);

  Node& content = pool->View().Content();
  const float middle = content.Position().y;
  float speed = SPEED;
  Painter painter;
  for (auto _ : state) {
    if (std::abs(content.Position().y + speed - middle) > STRETCH) speed = -speed;
    content.SetY(content.Position().y + speed);
    engine.Step();
    benchmark::DoNotOptimize(&painter.Paint(Stage::Inst().Root()));
  }
}
BENCHMARK(Scroll)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace VL
