/*
 * Judges which nodes of the tree are on show and writes them down as indented text. DescribeTree
 * walks down from a node, asks IsVisible of the active ones, and prints those that DescribeNode
 * has something to say about. IsVisible rests on UnclippedRect, which cuts a node's box by the
 * masks above it. Boxes are worked out with y growing upwards, and FlipY turns them for printing.
 */
#include "tools/drive/Sight.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/input/Selectable.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace VL::Drive {
namespace {

constexpr float FAINTEST_ALPHA = 0.02f;

template <class T>
const T* GraphicOf(const Node& node) {
  return dynamic_cast<const T*>(node.Playing(Role::Graphic));
}

std::string DescribeNode(const Node& node) {
  std::string line = node.Name().empty() ? "" : fmt::format("#{} ", node.Name());
  if (const auto text = TextOf(node); text && !text->empty()) {
    // dump escapes quotes and line breaks, so a node stays on one line, and it replaces broken
    // UTF-8 where it would otherwise throw.
    line += Json(*text).dump(-1, ' ', false, Json::error_handler_t::replace) + " ";
  }
  if (node.GetComponent<ScrollView>()) line += "(scrolls) ";
  if (node.GetComponent<PointerHandler>()) {
    const auto* control = node.GetComponent<Selectable>();
    line += !control || control->IsInteractable() ? "(tap) " : "(disabled) ";
  }
  // A sprite and a box alone do not earn a line; the empty result makes Describe pass the node
  // over.
  if (line.empty()) return line;
  if (const std::string sprite = SpriteOf(node); !sprite.empty()) line += fmt::format("[{}] ", sprite);
  const Rect box = node.WorldRect();
  const Vec2 corner = FlipY({box.x, box.Max().y});
  return line + fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", corner.x, corner.y, box.width, box.height);
}

void Describe(const Node& node, int depth, std::string& lines) {
  if (!node.IsActive()) return;
  if (const std::string line = IsVisible(node) ? DescribeNode(node) : ""; !line.empty()) {
    // The indent uses the old depth, and children go one deeper only below a node that got a line.
    lines += fmt::format("{:{}}{}\n", "", 2 * depth++, line);
  }
  for (const Node& child : node.Children()) Describe(child, depth, lines);
}

}  // namespace

Vec2 FlipY(Vec2 point) { return {point.x, Engine::CANVAS_SIZE.y - point.y}; }

Rect UnclippedRect(const Node& node) {
  const Graphic* graphic = GraphicOf<Graphic>(node);
  Rect box = graphic ? node.WorldTransform().Bounds(graphic->TouchBox()) : node.WorldRect();
  // A node that only holds others is where its pivot is.
  if (!graphic && node.Size() == Vec2()) box = Rect::Between(box.Min() - Vec2{1, 1}, box.Max() + Vec2{1, 1});
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    // The topmost node has no parent and cuts like a mask. A node's own mask does not cut it, as
    // the loop starts at its parent.
    if (above->Playing(Role::Mask) || !above->Parent()) box = box.Intersection(above->WorldRect());
  }
  return box;
}

bool IsVisible(const Node& node) {
  const Text* text = GraphicOf<Text>(node);
  float alpha = text ? text->Alpha() : 1;
  // Alphas multiply up the tree: 0.1 within 0.1 gives 0.01, which is below 0.02 and counts as
  // hidden.
  for (const Node* above = &node; above; above = above->Parent()) alpha *= above->Alpha();
  return node.IsActiveInHierarchy() && alpha >= FAINTEST_ALPHA && node.WorldTransform().Determinant() != 0 &&
         !UnclippedRect(node).IsEmpty();
}

std::optional<std::string> TextOf(const Node& node) {
  const Text* text = GraphicOf<Text>(node);
  return text ? std::optional(text->PlainText()) : std::nullopt;
}

std::string SpriteOf(const Node& node) {
  const Image* image = GraphicOf<Image>(node);
  return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}

std::string DescribeTree(const Node& root) {
  std::string lines;
  Describe(root, 0, lines);
  return lines;
}

}  // namespace VL::Drive
