#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace engine {

class Node;

// Whether the node and every ancestor up to the root are visible.
bool isVisibleInTree(const Node& node);

// The world (design-space) point in the node's own space; nothing when the
// node's world transform squashes it flat (a scale of 0 on it or on an
// ancestor), because such a node covers no point at all.
std::optional<Vec2> worldToLocal(const Node& node, Vec2 worldPoint);

// A tap at the world point lands on the node: it is shown, not squashed flat,
// and the point lies in its content rect.
bool hitsNode(const Node& node, Vec2 worldPoint);

}  // namespace engine
