/*
 * Point and box tests on scene nodes; a null node makes them answer false, and the box is rebuilt
 * by hand where object and point live in different spaces.
 */
#include "toolkit/hit_test.h"

bool boxHolds(const engine::Node* node, engine::Vec2 point) {
  return node && node->getBoundingBox().containsPoint(point);
}

bool boxesMeet(const engine::Node* a, const engine::Node* b) {
  return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

bool isObjectIntersect(const engine::Vec2& point, const engine::Node* object,
                       const engine::Node* space) {
  if (!object || !space) return false;
  const engine::Node* parent = object->getParent();
  if (!parent) return false;
  if (parent == space) return boxHolds(object, point);

  const engine::Vec2 world = parent->convertToWorldSpace(object->getPosition());
  const engine::Vec2 centre = space->convertToNodeSpace(world);
  const engine::Size& size = object->getContentSize();
  // An unscaled 100 x 40 object whose position lands at (200, 300) covers (150, 280) to (250,
  // 320).
  const engine::Rect box(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width,
                         size.height);
  return box.containsPoint(point);
}
