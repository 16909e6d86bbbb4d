/*
 * Gives a test an engine with one scene, builds markup in it and moves it on by whole frames.
 * Faults gather in a list from the start, and those still there at the end become test failures.
 */
#include "tests/support/EngineFixture.h"

#include <cmath>

#include "base/Files.h"
#include "engine/core/AssetSource.h"
#include "engine/markup/Templates.h"
#include "engine/scene/Stage.h"

namespace VL {

// The scene is made last: it is declared after the engine, and the stage it is added to needs that
// engine running.
EngineFixture::EngineFixture()
    : _watcher([this](const std::string& fault) { _faults.push_back(fault); }), scene(Stage::Inst().AddScene("test")) {}

EngineFixture::~EngineFixture() {
  for (const std::string& fault : _faults) ADD_FAILURE() << fault;
}

void EngineFixture::UseResources() {
  const std::filesystem::path resources = Files::InstallFolder() / "resources";
  engine.Mount(std::make_shared<FolderSource>(Files::InstallFolder() / "staging/assets"));
  engine.Mount(std::make_shared<FolderSource>(resources));
  Templates::Inst().AddResources(resources);
}

Node& EngineFixture::Build(std::string xml) {
  // The counter gives each piece its own template name, Built1 and then Built2, so one test can
  // build several.
  const std::string name = "Built" + std::to_string(++_built);
  Templates::Inst().Add(name, std::move(xml));
  return Instantiate(name, scene);
}

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step();
}

// Rounds because a quotient can fall just short of a whole number: with a step of 0.1, 0.3 seconds
// gives 2.9999999999999996, which a plain cast would cut to 2 frames.
void EngineFixture::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / Engine::STEP))); }

}  // namespace VL
