#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace VL {
class Node;
}

// What a player can see of the scene graph.
namespace VL::Drive {

/// Journeys give places as a screenshot does, from the upper left corner. The same turn leads back.
Vec2 FlipY(Vec2 point);

/// The part of a node's box that is on the screen and inside its masks.
Rect UnclippedRect(const Node& node);
/// Shown, not faded out, and at least partly on the screen. Something else may still lie over it.
bool IsVisible(const Node& node);
/// Without tags; empty for a node that is no text.
std::optional<std::string> TextOf(const Node& node);
/// The file name of the node's picture, or an empty text.
std::string SpriteOf(const Node& node);

/// One line for each visible node under `root` that has an id, a text or a handler.
std::string DescribeTree(const Node& root);

}  // namespace VL::Drive
