/*
 * Tests whether a world point lands on a node by checking visibility up the parent chain, then
 * undoing the world transform and comparing with the content rect.
 */
#include "engine/scene/hit_test.h"

#include "engine/scene/node.h"

namespace engine {

bool isVisibleInTree(const Node& node) {
  for (const Node* n = &node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

std::optional<Vec2> worldToLocal(const Node& node, Vec2 worldPoint) {
  const AffineTransform toWorld = node.getNodeToWorldTransform();
  // A scale of 0 on x makes a and b both 0, so the determinant is 0 and there is no inverse.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return std::nullopt;
  return toWorld.inverse().apply(worldPoint);
}

bool hitsNode(const Node& node, Vec2 worldPoint) {
  if (!isVisibleInTree(node)) return false;
  const std::optional<Vec2> local = worldToLocal(node, worldPoint);
  const Size size = node.getContentSize();
  return local && Rect(0, 0, size.width, size.height).containsPoint(*local);
}

}  // namespace engine
