/*
 * Makes touches out of single input events and steps the session after each, so that the game runs
 * between them. Await finds a point to touch, and Press, MoveTo and Release are the parts of which
 * Tap and Drag are made.
 */
#include "tools/drive/Finger.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

namespace VL::Drive {
namespace {

constexpr double TARGET_PATIENCE = 30;
/// Some targets never stop moving.
constexpr int MAX_RESTLESS_LOOKS = 40;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr int TAP_FRAMES = 2;
constexpr int RESTING_FRAMES = 5;

}  // namespace

Finger::Finger(Session& session) : _session(session) { session.RunningGame(); }

Target::Aim Finger::Aim(const Target& target, Care care) {
  return care == Care::Visible ? target.Middle() : target.Reach(care == Care::Enabled);
}

Vec2 Finger::Await(const Target& target, Care care) {
  Target::Aim aim;
  int restlessLooks = 0;
  const auto isReady = [&] {
    // Keeps the point of the previous look while the new one replaces it, so that the two can be
    // compared.
    const std::optional<Vec2> before = std::exchange(aim, Aim(target, care)).point;
    // With no earlier point to compare, a target without a node is ready at once, and one with a
    // node needs a second look.
    if (!aim.point || !before) return aim.point && !aim.node;
    // Looks that find the target moved add up, and the 41st is accepted as it is.
    return (*aim.point - *before).Length() < RESTING_DISTANCE || ++restlessLooks > MAX_RESTLESS_LOOKS;
  };
  if (_session.StepUntil(isReady, TARGET_PATIENCE)) return *aim.point;
  throw Failure(fmt::format("cannot touch {}: {}", target.Name(), aim.obstacle));
}

void Finger::Press(Vec2 point) {
  _session.Audio().sounds.clear();
  Input::Inst().Press(point);
  _session.Step();
}

void Finger::MoveTo(Vec2 point, double seconds) {
  const Vec2 from = Input::Inst().Position();
  // At least one frame, so that a move of zero seconds still arrives. The last frame's fraction is
  // 1, which is the end point itself.
  const int frames = std::max(1, static_cast<int>(seconds * Engine::FRAMES_PER_SECOND));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Inst().Move(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
    _session.Step();
  }
}

void Finger::Release() {
  Input::Inst().Release(Input::Inst().Position());
  _session.Step();
}

void Finger::Tap(Vec2 point) {
  Press(point);
  _session.Step(TAP_FRAMES);
  Release();
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds, bool isFlick) {
  Press(from);
  MoveTo(to, seconds);
  if (!isFlick) _session.Step(RESTING_FRAMES);
  Release();
}

}  // namespace VL::Drive
