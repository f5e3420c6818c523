#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// Whether `node`'s box, in its parent's space, holds `point` (given in that
// space); edges count. A null node holds nothing.
bool boxHolds(const engine::Node* node, engine::Vec2 point);
// Whether two boxes meet, each as its own parent's space gives it (callers
// compare siblings, or nodes whose parents add no transform). Null meets
// nothing.
bool boxesMeet(const engine::Node* a, const engine::Node* b);

// Whether `point`, given in `space`'s coordinates, lies inside `object`.
//
// When the object's parent is `space` itself, the object's bounding box is
// used (position, anchor, scale and rotation applied). Otherwise only the
// object's position is carried from its parent's space through the world into
// `space`, and the box is the object's content size, unscaled, centred there:
// scale, rotation and anchor play no part (the scenes' hit areas are tuned to
// this). Edges count as inside.
//
// A null object or space, or an object that is in no tree (no parent), is
// never hit.
bool isObjectIntersect(const engine::Vec2& point, const engine::Node* object,
                       const engine::Node* space);
