/*
 * Registers the conditions that look at the screen. Each reads its words once, when it is made,
 * and returns a function that looks at the scene anew on every call, so that it can be polled
 * while the game runs. Yes-or-no conditions return that function directly, while those that
 * measure something pass it to ReadComparison, which reads what to compare it with. Where there is
 * nothing to measure, the value is null.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "app/popup/Popup.h"
#include "app/screen/MVPManager.h"
#include "engine/input/Selectable.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"
#include "tools/drive/Comparison.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Steps.h"
#include "tools/drive/Target.h"

// Conditions on what the screen shows.

namespace VL::Drive {
namespace {

// Open popups are looked for among the direct children of the sub canvas only. Before the manager
// exists the list is empty.
std::vector<std::string> OpenPopups() {
  std::vector<std::string> names;
  if (!MVPManager::Exists()) return names;
  for (const Node& child : MVPManager::Inst().SubCanvas().Children()) {
    if (const auto* popup = child.GetComponent<Popup>(); popup && popup->IsOpen()) names.push_back(child.Name());
  }
  return names;
}

std::string DescribeScreen() {
  if (!MVPManager::Exists()) return "no screen is shown";
  const MVPManager& manager = MVPManager::Inst();
  return fmt::format("the screen is {}{}, with the popups [{}]", ToString(manager.CurrentScreen()),
                     manager.IsChanging() ? " (changing)" : "", fmt::join(OpenPopups(), ", "));
}

bool IsOnScreen(EUINames screen) {
  // During a change neither the old screen nor the new one counts, so a script does not go on
  // halfway through.
  if (!MVPManager::Exists() || MVPManager::Inst().IsChanging()) return false;
  // An add-on screen is not the current one; it is shown over that.
  const auto isIt = [&](const Node& child) { return child.IsActive() && child.Name() == ToString(screen); };
  const MVPManager& manager = MVPManager::Inst();
  // The manager knows the current screen; others are found as active children of either canvas
  // that bear the screen's name.
  return manager.IsScene(screen) || std::ranges::any_of(manager.SubCanvas().Children(), isIt) ||
         std::ranges::any_of(manager.UICanvas().Children(), isIt);
}

Condition IsScreen(Session& session, Words& words) {
  session.RunningGame();
  const std::string name = words.Text("a screen's name");
  const std::optional<EUINames> screen = TryParseEUINames(name);
  if (!screen) throw Failure(fmt::format("there is no screen {}", name));
  return {.holds = [=] { return IsOnScreen(*screen); }, .describe = DescribeScreen};
}

Condition IsPopup(Session& session, Words& words) {
  session.RunningGame();
  return {.holds = [name = words.Text("a popup's name")] { return std::ranges::count(OpenPopups(), name) > 0; },
          .describe = DescribeScreen};
}

Condition Shows(const Target& target) {
  return {.holds = [=] { return !target.FindVisible().empty(); }, .describe = DescribeScreen};
}

Condition HasText(Session&, Words& words) {
  // The text is read before `in`, yet comes last in the target: `text Sell in list` looks for
  // `list/~Sell`.
  const std::string text = "~" + words.Raw("a text");
  return Shows(Target(words.Accept("in") ? words.Raw("a target") + "/" + text : text));
}

// Goes further than `visible`: Reach must find a point to touch. When it finds none, its obstacle
// explains the failure.
template <bool MUST_BE_ENABLED>
Condition IsReachable(Session&, Words& words) {
  const Target target = ReadTarget(words);
  return {.holds = [=] { return target.Reach(MUST_BE_ENABLED).point.has_value(); },
          .describe = [=] { return target.Reach(MUST_BE_ENABLED).obstacle; }};
}

Condition IsDisabled(Session&, Words& words) {
  const auto isDisabled = [](const Node* node) {
    // Searches up the tree, so a label inside a button is disabled along with the button. A target
    // with no such control above it does not count as disabled, so this is not the plain opposite
    // of `enabled`.
    const auto* control = node->GetComponentInParent<Selectable>();
    return control && !control->IsInteractable();
  };
  return {.holds = [=, target = ReadTarget(words)] { return std::ranges::any_of(target.FindVisible(), isDisabled); }};
}

Condition Count(Session&, Words& words) {
  // Uses Find and not FindVisible, so matches that cannot be seen are counted too.
  return ReadComparison(words, [target = ReadTarget(words)] { return Json(target.Find().size()); });
}

/// Compares something about the frontmost visible match; null when there is none.
template <Json (*PROPERTY)(const Node&)>
Condition Compare(Session&, Words& words) {
  return ReadComparison(words, [target = ReadTarget(words)] {
    const std::vector<Node*> matches = target.FindVisible();
    return matches.empty() ? Json() : PROPERTY(*matches.back());
  });
}

/// The node's text, or else the first visible one under it.
Json Label(const Node& node) {
  // A text of its own that cannot be seen is passed over, and the search goes on below it.
  if (const auto text = TextOf(node); text && IsVisible(node)) return *text;
  for (const Node& child : node.Children()) {
    // Depth first, in the order of the children; an inactive child is skipped with all that is
    // under it.
    if (Json text = child.IsActive() ? Label(child) : Json(); !text.is_null()) return text;
  }
  // Null tells the call one level up to try its next child.
  return {};
}

Json Picture(const Node& node) { return SpriteOf(node); }

/// How many lines its text is laid out on: a name that wraps where it should not shows here.
Json LineCount(const Node& node) {
  const auto* text = dynamic_cast<const Text*>(node.Playing(Role::Graphic));
  // Null and not 0 for a node whose graphic is no text.
  return text ? Json(text->GetLayout().Lines().size()) : Json();
}
// The edges are rounded to whole units so that a script can compare them with integers: 99.6 reads
// as 100.
Json Left(const Node& node) { return std::lround(node.WorldRect().x); }
Json Right(const Node& node) { return std::lround(node.WorldRect().Max().x); }
// World y grows upwards, so the upper edge is the Max of the rectangle; it is flipped before its y
// is taken.
Json Top(const Node& node) { return std::lround(FlipY(node.WorldRect().Max()).y); }

// Both the network and the screen must be at rest. Before the manager exists, only the network
// counts.
bool IsIdle() { return APIManager::Inst().IsIdle() && !(MVPManager::Exists() && MVPManager::Inst().IsChanging()); }

const RegisterConditions CONDITIONS{
    {"idle", [](Session&, Words&) { return Condition{.holds = IsIdle, .describe = DescribeScreen}; }},
    {"screen", IsScreen},
    {"popup", IsPopup},
    {"text", HasText},
    {"visible", [](Session&, Words& words) { return Shows(ReadTarget(words)); }},
    {"reachable", IsReachable<false>},
    {"enabled", IsReachable<true>},
    {"disabled", IsDisabled},
    {"count", Count},
    {"label", Compare<Label>},
    {"sprite", Compare<Picture>},
    {"lines", Compare<LineCount>},
    {"left", Compare<Left>},
    {"right", Compare<Right>},
    {"top", Compare<Top>},
};

}  // namespace
}  // namespace VL::Drive
