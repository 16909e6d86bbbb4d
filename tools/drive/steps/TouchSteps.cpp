/*
 * Registers the steps that touch the screen and type. Pointer steps wait for their target through
 * Finger, which gives the point to act on, and then read a destination or a time from the words
 * that are left. Keyboard steps go through FocusedKeyboard, which fails unless an input field is
 * being edited.
 */
#include "engine/input/Input.h"
#include "engine/text/InputField.h"
#include "engine/text/Keyboard.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {
namespace {

using Care = Finger::Care;

constexpr double UNTIL_PATIENCE = 180;
constexpr double TAP_INTERVAL = 0.25;
constexpr double HOLD_TIME = 1.5;
constexpr double DRAG_TIME = 0.3;
constexpr double FLICK_TIME = 0.07;

constexpr std::pair<std::string_view, Vec2> DIRECTIONS[] = {
    {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};

constexpr std::pair<std::string_view, Key> KEYS[] = {
    {"enter", Key::Enter}, {"submit", Key::Submit}, {"escape", Key::Escape}, {"backspace", Key::Backspace}};

Vec2 AwaitTarget(Finger& finger, Words& words, Care care) {
  const Target target = ReadTarget(words);
  // `anyway` comes straight after the target and lowers the demand to being visible.
  return finger.Await(target, words.Accept("anyway") ? Care::Visible : care);
}

Vec2 ReadDestination(Finger& finger, Words& words, Vec2 from) {
  if (words.Accept("to")) return finger.Await(ReadTarget(words), Care::Visible);
  const Vec2 direction = words.OneOf(DIRECTIONS);
  // From (100, 50), `up 30` leads to (100, 80).
  return from + direction * static_cast<float>(words.Integer("a distance"));
}

double ReadSpeed(Words& words, double fallback) { return words.Accept("in") ? words.Duration() : fallback; }

void TapUntil(Session& session, Words& words, const Target& target, Care care) {
  const Condition condition = ReadCondition(session, words);
  const double patience = ReadPatience(words, UNTIL_PATIENCE);
  const TimeSpan deadline = session.Time().Uptime() + TimeSpan::FromSeconds(patience);
  // Looked at before the first tap, so a condition that holds already costs no tap.
  bool isMet = condition.holds();
  while (!isMet && session.Time().Uptime() < deadline) {
    // The target is aimed at anew each round, as it may move or vanish. Without a point the round
    // only waits, so a missing target is no failure in itself.
    if (const auto point = Finger::Aim(target, care).point) Finger(session).Tap(*point);
    isMet = session.StepUntil(condition.holds, TAP_INTERVAL);
  }
  Conclude(condition, isMet, patience);
}

void Tap(Session& session, Words& words) {
  Finger finger(session);
  const Target target = ReadTarget(words);
  const Care care = words.Accept("anyway") ? Care::Visible : Care::Enabled;
  // Branches off before Await, which would insist on the target first.
  if (words.Accept("until")) return TapUntil(session, words, target, care);
  finger.Tap(finger.Await(target, care));
}

void Press(Session& session, Words& words) {
  Finger finger(session);
  // Leaves the finger down; `release` or Hold lifts it.
  finger.Press(AwaitTarget(finger, words, Care::Enabled));
}

void Hold(Session& session, Words& words) {
  Press(session, words);
  // Press has used up the target's words by now, so whatever is left is the time.
  session.StepSeconds(words.AtEnd() ? HOLD_TIME : words.Duration());
  // A new Finger can lift what Press put down, so the touch does not belong to one Finger object.
  Finger(session).Release();
}

void Move(Session& session, Words& words) {
  Finger finger(session);
  // A direction is counted from where the pointer is now, not from a target.
  const Vec2 to = ReadDestination(finger, words, Input::Inst().Position());
  finger.MoveTo(to, ReadSpeed(words, DRAG_TIME));
}

template <bool IS_FLICK>
void Drag(Session& session, Words& words) {
  Finger finger(session);
  const Vec2 from = AwaitTarget(finger, words, Care::Reachable);
  const Vec2 to = ReadDestination(finger, words, from);
  // Without `in`, 200 units take 0.3 seconds as a drag, about 667 a second, and 0.07 as a flick,
  // about 2857.
  finger.Drag(from, to, ReadSpeed(words, IS_FLICK ? FLICK_TIME : DRAG_TIME), IS_FLICK);
}

void Wheel(Session& session, Words& words) {
  Finger finger(session);
  const Vec2 point = AwaitTarget(finger, words, Care::Reachable);
  // Starting from zero makes a direction the amount itself: `down 3` turns the wheel by (0, -3).
  Input::Inst().Wheel(point, ReadDestination(finger, words, {}));
  session.Step();
}

Keyboard& FocusedKeyboard(Session& session) {
  session.RunningGame();
  if (!Keyboard::Inst().Focused()) throw Failure("no input field is being edited");
  return Keyboard::Inst();
}

// With `into`, taps the field, empties it, types and submits. Without it, the text goes to the
// field being edited, which is not submitted.
void Type(Session& session, Words& words) {
  const std::string text = words.Text("a text");
  const bool fillsField = words.Accept("into");
  if (fillsField) {
    Finger finger(session);
    finger.Tap(AwaitTarget(finger, words, Care::Enabled));
    Keyboard& keyboard = FocusedKeyboard(session);
    // The tap may leave the caret anywhere, so both keys are needed: Backspace removes what is
    // before it and Delete what is after.
    for (size_t left = keyboard.Focused()->GetText().size(); left > 0; --left) {
      keyboard.Press(Key::Backspace);
      keyboard.Press(Key::Delete);
    }
  }
  FocusedKeyboard(session).Type(text);
  session.Step();
  if (!fillsField) return;
  // The focus is checked again, as the step just made may have ended the editing.
  FocusedKeyboard(session).Press(Key::Submit);
  session.Step();
}

void Compose(Session& session, Words& words) {
  FocusedKeyboard(session).Compose(words.Text("a text"));
  session.Step();
}

void PressKey(Session& session, Words& words) {
  FocusedKeyboard(session).Press(words.OneOf(KEYS));
  session.Step();
}

const RegisterSteps STEPS{
    {"tap", Tap},          {"hold", Hold},
    {"press", Press},      {"move", Move},
    {"drag", Drag<false>}, {"flick", Drag<true>},
    {"wheel", Wheel},      {"release", [](Session& session, Words&) { Finger(session).Release(); }},
    {"type", Type},        {"compose", Compose},
    {"key", PressKey},
};

}  // namespace
}  // namespace VL::Drive
