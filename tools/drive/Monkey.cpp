/*
 * Plays at random, with gestures that go through Finger. Touch may type into a focused field, then
 * drags, holds or taps, and TouchUntil repeats it until a condition holds. All choices draw on one
 * random source, so adding or reordering a draw changes everything that follows for a given seed.
 */
#include "tools/drive/Monkey.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/text/Keyboard.h"
#include "tools/drive/Session.h"
#include "tools/drive/Sight.h"

namespace VL::Drive {
namespace {

constexpr float AIMED_SHARE = 0.8f;
// One draw decides the gesture: below 0.12 it is a drag, from there to 0.15 a hold, and above that
// a tap.
constexpr float DRAG_SHARE = 0.12f;
constexpr float HOLD_SHARE = 0.03f;
constexpr float TYPING_SHARE = 0.7f;
constexpr int AIMING_TRIES = 12;
constexpr int LONGEST_PAUSE_FRAMES = 20;
constexpr double HOLD_TIME = 2;
constexpr double DRAG_TIME = 0.1;
constexpr const char* WORDS[] = {"リオ", "abcd1234", "100002", "<b>{0}%s", "とてもとてもとてもとても長い長い名前です",
                                 " "};

// Braces fix the order of the two draws, x before y, which plain function arguments would not.
Vec2 Anywhere(RandomSource& random) { return Engine::CANVAS_SIZE * Vec2{random.Value(), random.Value()}; }

Vec2 OnSomeControl(RandomSource& random) {
  std::vector<Node*> controls;
  PaintOrder order;
  order.Collect(Stage::Inst().Root());
  for (const PaintOrder::Entry& entry : order.Entries()) {
    if (entry.node->Playing(Role::PointerTarget)) controls.push_back(entry.node);
  }
  for (int tries = 0; tries < AIMING_TRIES && !controls.empty(); ++tries) {
    // Each control is as likely as the next. Favouring those in front, which are the least often covered, gave the
    // header's buttons, which lie in front of every screen, most of the touches, and the way back almost none.
    const Node& control = *controls[random.Range(0, static_cast<int>(controls.size()))];
    const Vec2 point = UnclippedRect(control).Center();
    // Input's own hit test has the last word: a control that is covered at its centre is passed
    // over and another is drawn.
    if (const Node* hit = Input::Inst().NodeAt(point); hit && hit->IsUnder(control)) return point;
  }
  return Anywhere(random);
}

}  // namespace

// The uptime is added to the seed, so that a monkey made later in the same run does not repeat the
// touches of an earlier one.
Monkey::Monkey(Session& session)
    : _session(session), _finger(session), _random(session.GetOptions().seed + session.Time().Uptime().Ticks()) {}

void Monkey::Touch() {
  // Typing does not replace the touch, which follows in any case.
  if (Keyboard::Inst().Focused() && _random.Value() < TYPING_SHARE) {
    Keyboard::Inst().Type(WORDS[_random.Range(0, static_cast<int>(std::size(WORDS)))]);
    Keyboard::Inst().Press(Key::Submit);
  }
  const Vec2 point = _random.Value() < AIMED_SHARE ? OnSomeControl(_random) : Anywhere(_random);
  const float kind = _random.Value();
  if (kind < DRAG_SHARE) {
    const Vec2 to = Anywhere(_random);
    _finger.Drag(point, to, DRAG_TIME, _random.Value() < 0.5f);
  } else {
    _finger.Press(point);
    if (kind < DRAG_SHARE + HOLD_SHARE) _session.StepSeconds(HOLD_TIME);
    _finger.Release();
  }
  _session.Step(_random.Range(0, LONGEST_PAUSE_FRAMES));
}

bool Monkey::TouchUntil(const std::function<bool()>& holds, int touches) {
  // The condition is tested before the first touch and after the last, so 3 touches allow 4 tests,
  // and 0 touches allow one.
  for (; !holds(); --touches) {
    if (touches == 0) return false;
    Touch();
  }
  return true;
}

}  // namespace VL::Drive
