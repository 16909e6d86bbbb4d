#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Faults.h"
#include "engine/Ui.h"

namespace VL {

/// An engine with one empty scene. Any fault that the test does not take fails it.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  /// Adds the published theme, templates and art, the downloadable art included.
  void UseResources();
  /// Instantiates a piece of markup in the scene.
  Node& Build(std::string xml);
  template <class T>
  T& Build(std::string xml) {
    return *Ref<T>(Build(std::move(xml)).GetComponent<T>());
  }

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

 private:
  std::vector<std::string> _faults;
  Faults::Watcher _watcher;
  int _built = 0;

 protected:
  Engine engine;
  Node& scene;
};

}  // namespace VL
