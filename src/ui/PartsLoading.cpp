/*
 * Turns a pointer in six steps of 60 degrees, one every 0.1 s of real time, from a task started on
 * enabling.
 */
#include "ui/PartsLoading.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<PartsLoading> REGISTRATION("PartsLoading");

constexpr int STEPS = 6;
constexpr int FULL_TURN = 360;
constexpr float STEP_TIME = 0.1f;

}  // namespace

Ref<PartsLoading> PartsLoading::Create(Node& parent) { return Instantiate<PartsLoading>("PartsLoading", parent); }

void PartsLoading::Bind(Binder& children) { children(_tip, "tip"); }

void PartsLoading::OnEnable() { StartTask(Spin()); }

Task PartsLoading::Spin() {
  while (true) {
    _index = (_index + 1) % STEPS;
    // Index 1 gives 300 degrees and index 5 gives 60; index 0 gives 360, the same as upright.
    _tip->SetRotation(static_cast<float>(FULL_TURN - FULL_TURN / STEPS * _index));
    co_await RealSeconds(STEP_TIME);
  }
}

}  // namespace VL
