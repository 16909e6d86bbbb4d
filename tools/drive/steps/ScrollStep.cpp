#include <fmt/format.h>

#include <cmath>

#include "engine/input/ScrollView.h"
#include "engine/scene/Node.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Steps.h"

// `scroll to TARGET [in VIEW]`: drags a list until the target is in its view.

namespace VL::Drive {
namespace {

constexpr int MAX_DRAGS = 400;
constexpr double PATIENCE = 30;
constexpr double DRAG_TIME = 0.15;
constexpr double SETTLING_TIME = 0.3;
/// How much of the view one drag covers.
constexpr float REACH = 0.7f;
constexpr float SHORTEST_DRAG = 20;
constexpr float END_TOLERANCE = 0.001f;

ScrollView* ViewAround(const Node& node) { return node.Parent()->GetComponentInParent<ScrollView>(); }

/// The last match, which is the one in front.
Node* FindIn(const Target& target, const ScrollView* view) {
  std::vector<Node*> matches = target.Find();
  std::erase_if(matches, [&](Node* node) { return view ? !node->IsUnder(view->Content()) : !ViewAround(*node); });
  return matches.empty() ? nullptr : matches.back();
}

Ref<ScrollView> AwaitView(Session& session, const Target& target, Words& words) {
  if (words.Accept("in")) {
    const Target list(words.Raw("a scroll view"));
    Finger(session).Await(list, Finger::Care::Reachable);
    const Node* node = list.Reach(false).node;
    ScrollView* view = node ? node->GetComponentInChildren<ScrollView>() : nullptr;
    if (!view && node) view = ViewAround(*node);
    if (!view) throw Failure(fmt::format("{} does not scroll", list.Name()));
    return view;
  }
  if (!session.StepUntil([&] { return FindIn(target, nullptr) != nullptr; }, PATIENCE)) {
    throw Failure(
        fmt::format("no list holds {}; if its list makes cells as it goes, name it with 'in'", target.Name()));
  }
  return ViewAround(*FindIn(target, nullptr));
}

/// How far the content must move to show `node` whole, or to fill the view with it.
float DistanceToShow(const Node& node, const Rect& window, Axis axis) {
  const Rect box = node.WorldRect();
  const float before = window.Min()[axis] - box.Min()[axis];
  const float after = window.Max()[axis] - box.Max()[axis];
  if (before <= 1 && after >= -1) return 0;
  if (before >= -1 && after <= 1) return 0;
  return (before + after) / 2;
}

/// Whether the content can move no further in the direction of `distance`.
bool IsAtEnd(const ScrollView& view, Axis axis, float distance) {
  const float position = view.NormalizedPosition(axis);
  const bool fits = view.Content().Size()[axis] <= view.Viewport().Size()[axis];
  return fits || (distance > 0 ? position <= END_TOLERANCE : position >= 1 - END_TOLERANCE);
}

void ScrollTo(Session& session, Words& words) {
  Finger finger(session);
  words.Expect("to");
  const Target target = ReadTarget(words);
  const Ref<ScrollView> view = AwaitView(session, target, words);
  const Axis axis = view->CanScroll(Axis::Y) ? Axis::Y : Axis::X;

  // While no cell shows the target, the list is searched to its end and then back to its start.
  const float onward = axis == Axis::Y ? 1 : -1;
  float search = onward;
  for (int drags = 0; drags < MAX_DRAGS; ++drags) {
    session.StepSeconds(SETTLING_TIME);
    const Rect window = UnclippedRect(view->Viewport());
    const float reach = window.Size()[axis] * REACH;
    const Node* node = FindIn(target, view.Get());
    const float distance = node ? DistanceToShow(*node, window, axis) : search * reach;
    if (node && (distance == 0 || (IsAtEnd(*view, axis, distance) && IsVisible(*node)))) return;
    if (!node && IsAtEnd(*view, axis, distance)) {
      if (std::exchange(search, -onward) != onward) break;
      continue;
    }
    Vec2 half;
    half[axis] = std::copysign(std::max(SHORTEST_DRAG, std::min(std::abs(distance), reach)), distance) / 2;
    finger.Drag(window.Center() - half, window.Center() + half, DRAG_TIME);
  }
  throw Failure(fmt::format("dragging {} never showed {}", view->GetNode().Path(), target.Name()));
}

const RegisterSteps STEPS{{"scroll", ScrollTo}};

}  // namespace
}  // namespace VL::Drive
