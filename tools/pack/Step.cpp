/*
 * Collects the steps that static StepRegistrar objects hand in, and returns a copy sorted by stage
 * and then by name.
 */
#include "tools/pack/Step.h"

#include <algorithm>
#include <tuple>

namespace VL::Pack {
namespace {

// A static inside a function is built on first use, so registrars in other files can add to it
// whatever order the files' globals are set up in.
std::vector<Step>& Registered() {
  static std::vector<Step> steps;
  return steps;
}

}  // namespace

std::vector<Step> Step::All() {
  auto steps = Registered();
  std::ranges::sort(steps, {}, [](const Step& step) { return std::tie(step.stage, step.name); });
  return steps;
}

StepRegistrar::StepRegistrar(std::string name, Stage stage, void (*plan)(Publisher&), std::source_location where) {
  Registered().push_back({std::move(name), stage, plan, where.file_name()});
}

}  // namespace VL::Pack
