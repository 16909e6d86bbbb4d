/*
 * Turns a journey's name for a place into nodes and a point to touch. The constructor settles on
 * either a fixed point or a path of segments; Find follows the path from the stage's root, each
 * segment starting from the matches of the one before. Reach then tries several spots on each
 * match and asks the input system what a touch there would hit, while Middle takes the centre of
 * the first visible match without asking. Points are held in the canvas's own coordinates, with y
 * growing upwards.
 */
#include "tools/drive/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/draw/PaintOrder.h"
#include "engine/input/Input.h"
#include "engine/input/Selectable.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

namespace VL::Drive {
namespace {

/// The spots of a box that are tried, as shares of its size.
constexpr Vec2 SPOTS[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f},
                          {0.1f, 0.9f}, {0.9f, 0.9f},  {0.1f, 0.1f},  {0.9f, 0.1f}};

// Splits at slashes outside quotes: `#list/"a/b"[2]` gives `#list` and `"a/b"[2]`. The parts are
// views into `word`, and there is at least one.
std::vector<std::string_view> SplitPath(std::string_view word) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  bool isQuoted = false;
  for (size_t at = 0; at < word.size(); ++at) {
    if (word[at] == '\\') {
      // Skips the escaped character, so that `\"` does not end a quoted text.
      ++at;
    } else if (word[at] == '"') {
      isQuoted = !isQuoted;
    } else if (word[at] == '/' && !isQuoted) {
      parts.push_back(word.substr(start, at - start));
      start = at + 1;
    }
  }
  parts.push_back(word.substr(start));
  return parts;
}

// Line breaks vanish without a space in their place: a label of "Start" and "Game" on two lines is
// compared as "StartGame". Names in targets go through this as well.
std::string OnOneLine(std::string text) {
  std::erase(text, '\n');
  return text;
}

std::pair<float, float> ReadingOrder(const Node* node) {
  const Vec2 middle = FlipY(node->WorldRect().Center());
  // Rounding puts nodes of nearly the same height on one line, where x decides: heights 99.8 and
  // 100.3 both become 100.
  return {std::round(middle.y), middle.x};
}

// Compares places in the paint order of the whole stage. A node that is not in it gets the end
// position and so is never behind another.
bool IsBehind(const Node& one, const Node& other) {
  PaintOrder order;
  order.Collect(Stage::Inst().Root());
  const auto place = [&](const Node& node) {
    return std::ranges::find(order.Entries(), &node, &PaintOrder::Entry::node);
  };
  return place(one) < place(other);
}

/// How well a touch that lands on `hit` stands for a touch on `node`.
enum class Landing { Elsewhere, OnInnerControl, OnTarget };

Landing Judge(Node& node, Node* hit) {
  Node* handler = Input::PointerHandlerOf(&node);
  // Hitting something inside the node is right only if the same handler serves both; a button
  // within a tappable row has its own.
  if (hit && hit->IsUnder(node))
    return Input::PointerHandlerOf(hit) == handler ? Landing::OnTarget : Landing::OnInnerControl;
  // The hit may lie outside the node but under its handler: a touch on a button's picture serves
  // for the button's label.
  if (handler && hit && hit->IsUnder(*handler) && Input::PointerHandlerOf(hit) == handler) return Landing::OnTarget;
  // A caption takes no touch itself; it is reached if nothing lies in front of it.
  const bool isCaption = !handler || !handler->GetComponent<Selectable>();
  return isCaption && IsVisible(node) && (!hit || IsBehind(*hit, node)) ? Landing::OnTarget : Landing::Elsewhere;
}

bool IsDisabled(Node* hit) {
  const Node* handler = Input::PointerHandlerOf(hit);
  const auto* control = handler ? handler->GetComponent<Selectable>() : nullptr;
  return control && !control->IsInteractable();
}

// Tries the spots in order, the centre first, until one is on target. Success shows in `point`
// alone, since `obstacle` may still hold what was wrong at an earlier spot. A result without
// `node` means that the match has no box on the screen, which Reach ranks lowest.
Target::Aim ReachNode(Node& node, bool mustBeEnabled) {
  const Rect box = UnclippedRect(node);
  if (box.IsEmpty()) return {.obstacle = node.Path() + " is off the screen, scrolled out of view or has no size"};
  Target::Aim aim{.node = &node};
  Node* landed = nullptr;
  for (const Vec2 spot : SPOTS) {
    // The spots are shares of the part left after clipping: for a box at (100, 200) of 80 by 40,
    // the first is (140, 220) and the sixth (108, 236).
    const Vec2 point = box.Min() + box.Size() * spot;
    Node* hit = Input::Inst().NodeAt(point);
    const Landing landing = Judge(node, hit);
    if (landing == Landing::Elsewhere) {
      if (aim.obstacle.empty()) aim.obstacle = hit ? "the touch would land on " + hit->Path() : "it takes no touches";
    } else if (landing == Landing::OnTarget || !aim.point) {
      aim.point = point;
      landed = hit;
    }
    // Of a mere frame round controls, the middle is meant.
    if (landing == Landing::OnTarget || (aim.point && !node.GetComponent<PointerHandler>())) break;
  }
  // Judged by what the chosen point hits, not by the node, since an inner control may be what
  // takes the touch.
  if (aim.point && mustBeEnabled && IsDisabled(landed))
    return {.node = &node, .obstacle = node.Path() + " is disabled"};
  return aim;
}

}  // namespace

Target::Segment Target::Segment::Parse(std::string_view word) {
  Segment segment;
  if (const size_t bracket = word.rfind('['); word.ends_with(']') && bracket != std::string_view::npos) {
    // strtoul stops at the closing bracket, so the view needs no terminating null. Text without
    // digits gives 0 and is refused below, because 0 inside a segment means all matches.
    segment.index = std::strtoul(word.data() + bracket + 1, nullptr, 10);
    if (segment.index == 0) throw Failure("[n] counts from 1");
    word = word.substr(0, bracket);
  }
  if (word == "..") segment.kind = Kind::Parent;
  if (word == "*") segment.kind = Kind::Child;
  if (word.starts_with('"')) segment.kind = Kind::Text;
  if (word.starts_with('~')) segment.kind = Kind::PartOfText;
  // The marker goes before Unquote sees the word; a plain text keeps its opening quote for it.
  if (word.starts_with('~') || word.starts_with('#')) word.remove_prefix(1);
  if (word.empty()) throw Failure("a target has an empty part");
  segment.value = OnOneLine(Unquote(word));
  return segment;
}

bool Target::Segment::Matches(const Node& node) const {
  if (kind == Kind::Id) {
    const std::string_view id = value;
    // A star at the end matches by prefix: `#item*` finds `item1` and `item20`.
    return id.ends_with('*') ? node.Name().starts_with(id.substr(0, id.size() - 1)) : node.Name() == id;
  }
  if (kind == Kind::Child) return true;
  const std::optional<std::string> text = TextOf(node);
  if (!text) return false;
  return kind == Kind::Text ? OnOneLine(*text) == value : OnOneLine(*text).find(value) != std::string::npos;
}

void Target::Segment::Collect(Node& node, std::vector<Node*>& matches) const {
  const auto add = [&](Node* match) {
    // Starting nodes may lie under one another and reach the same descendants twice. The root has
    // no parent, hence the null test.
    if (match && std::ranges::count(matches, match) == 0) matches.push_back(match);
  };
  if (kind == Kind::Parent) return add(node.Parent());
  // Texts are also sought on the starting node itself, so `#ok/"OK"` works when the node with the
  // id bears the text. Ids and `*` look only below it.
  if (kind != Kind::Id && kind != Kind::Child && Matches(node)) add(&node);
  for (Node& child : node.Children()) {
    if (!child.IsActive()) continue;
    if ((kind == Kind::Id || kind == Kind::Child) && Matches(child)) add(&child);
    // `*` stops at direct children; the other kinds search the whole active subtree.
    if (kind != Kind::Child) Collect(child, matches);
  }
}

std::vector<Node*> Target::Segment::Follow(const std::vector<Node*>& from) const {
  std::vector<Node*> matches;
  for (Node* node : from) Collect(*node, matches);
  // Without `[n]`, tree order stays. With it, n counts through the matches of all starting nodes
  // together, visible or not, and a number beyond them finds nothing.
  if (index == 0) return matches;
  if (index > matches.size()) return {};
  std::ranges::stable_sort(matches, {}, ReadingOrder);
  return {matches[index - 1]};
}

Target::Target(std::string_view word) : _name(word) {
  Vec2 place;
  // Only the whole word means the screen; the centre is the same in both directions of y and needs
  // no flip.
  if (word == "#screen") {
    _point = Engine::CANVAS_SIZE / 2;
  } else if (std::sscanf(_name.c_str(), "@%f,%f", &place.x, &place.y) == 2) {
    _point = FlipY(place);
  } else if (word.find_first_of("#\"~") != 0) {
    throw Failure(fmt::format("'{}' is no target; write #id, \"text\" or @x,y", word));
  } else {
    for (const std::string_view part : SplitPath(word)) _path.push_back(Segment::Parse(part));
  }
}

std::vector<Node*> Target::Find() const {
  if (!Engine::Exists()) throw Failure("the game is not running");
  // A target with a fixed point has an empty path and so yields the root itself.
  std::vector<Node*> matches{&Stage::Inst().Root()};
  for (const Segment& segment : _path) matches = segment.Follow(matches);
  return matches;
}

std::vector<Node*> Target::FindVisible() const {
  std::vector<Node*> matches = Find();
  std::erase_if(matches, [](const Node* node) { return !IsVisible(*node); });
  return matches;
}

Target::Aim Target::Reach(bool mustBeEnabled) const {
  if (_point) return Middle();
  Aim aim{.obstacle = "nothing that is shown matches"};
  std::vector<Node*> matches = Find();
  // Of a heading and a button with the same words, the button is meant.
  std::ranges::stable_partition(matches, [](Node* node) { return Input::PointerHandlerOf(node) != nullptr; });
  for (Node* node : matches) {
    // What is in the way of a match on the screen says more than that another is off it.
    if (Aim next = ReachNode(*node, mustBeEnabled); next.node || !aim.node) aim = std::move(next);
    if (aim.point) break;
  }
  return aim;
}

Target::Aim Target::Middle() const {
  // Searching comes first, so even a fixed point fails while the game is not running.
  const std::vector<Node*> matches = FindVisible();
  if (_point) return {.point = _point};
  if (matches.empty()) return {.obstacle = "nothing that is visible matches"};
  return {.point = UnclippedRect(*matches.front()).Center(), .node = matches.front()};
}

}  // namespace VL::Drive
