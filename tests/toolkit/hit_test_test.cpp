#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "toolkit/hit_test.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

class HitTestTest : public ToolkitTest {
 protected:
  // A 100 x 50 box at (200, 300), centre-anchored.
  Node* makeObject(Node* parent) {
    Node* object = Node::create();
    object->setContentSize({100, 50});
    object->setAnchorPoint({0.5f, 0.5f});
    object->setPosition(200, 300);
    parent->addChild(object);
    return object;
  }
};

// When the space is the object's own parent, the transformed bounding box
// decides: scale and rotation count.
TEST_F(HitTestTest, OwnParentUsesTheScaledRotatedBoundingBox) {
  struct Case {
    const char* name;
    float scale, rotation;
    Vec2 point;
    bool hit;
  };
  const Case cases[] = {
      {"centre", 1, 0, {200, 300}, true},
      {"right edge", 1, 0, {250, 300}, true},
      {"top edge", 1, 0, {200, 325}, true},
      {"just right of the edge", 1, 0, {250.5f, 300}, false},
      {"inside only when scaled 2", 2, 0, {290, 340}, true},
      {"outside even scaled 2", 2, 0, {301, 300}, false},
      {"rotated 90: tall now", 1, 90, {200, 345}, true},
      {"rotated 90: narrow now", 1, 90, {240, 300}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* object = makeObject(layer());
    object->setScale(c.scale);
    object->setRotation(c.rotation);
    EXPECT_EQ(isObjectIntersect(c.point, object, layer()), c.hit);
    object->removeFromParent();
  }
}

// Any other space: the unscaled content size centred on the converted
// position, whatever the scale, rotation or anchor.
TEST_F(HitTestTest, OtherSpaceUsesUnscaledContentCentredOnTheConvertedPosition) {
  Node* holder = Node::create();
  holder->setPosition(50, 60);  // the object's parent, offset inside the layer
  layer()->addChild(holder);
  struct Case {
    const char* name;
    float scale, rotation;
    Vec2 anchor;
    Vec2 point;  // in the layer's space; the object's centre lands at (250, 360)
    bool hit;
  };
  const Case cases[] = {
      {"centre", 1, 0, {0.5f, 0.5f}, {250, 360}, true},
      {"left edge", 1, 0, {0.5f, 0.5f}, {200, 360}, true},
      {"bottom edge", 1, 0, {0.5f, 0.5f}, {250, 335}, true},
      {"past the top edge", 1, 0, {0.5f, 0.5f}, {250, 385.5f}, false},
      {"scale 2 is tested at half its drawn size", 2, 0, {0.5f, 0.5f}, {320, 360}, false},
      {"rotation plays no part", 1, 90, {0.5f, 0.5f}, {295, 360}, true},
      {"anchor (0, 0) is still taken as centred", 1, 0, {0, 0}, {210, 340}, true},
      {"anchor (0, 0) box does not extend from the corner", 1, 0, {0, 0}, {340, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* object = makeObject(holder);
    object->setScale(c.scale);
    object->setRotation(c.rotation);
    object->setAnchorPoint(c.anchor);
    EXPECT_EQ(isObjectIntersect(c.point, object, layer()), c.hit);
    object->removeFromParent();
  }
}

// A squashed space (the tall layout squashes scene layers to 0.8 in height):
// the position is carried through the world into the space's own coordinates.
TEST_F(HitTestTest, PositionIsCarriedAcrossDifferentlyScaledSpaces) {
  Node* squashed = Node::create();
  squashed->setScale(1, 0.8f);
  layer()->addChild(squashed);
  Node* object = makeObject(layer());  // centre (200, 300) in world space
  // In the squashed space the centre sits at (200, 375); the box stays 100 x 50.
  EXPECT_TRUE(isObjectIntersect({200, 375}, object, squashed));
  EXPECT_TRUE(isObjectIntersect({200, 399.5f}, object, squashed));
  EXPECT_FALSE(isObjectIntersect({200, 300}, object, squashed));
}

TEST_F(HitTestTest, NodesOutsideTheTreeAreNeverHit) {
  Node* loose = Node::create();
  loose->setContentSize({100, 100});
  loose->setPosition(0, 0);
  EXPECT_FALSE(isObjectIntersect({0, 0}, loose, layer()));
  EXPECT_FALSE(isObjectIntersect({0, 0}, loose, nullptr));
  Node* placed = makeObject(layer());
  EXPECT_FALSE(isObjectIntersect({200, 300}, placed, nullptr));
  EXPECT_FALSE(isObjectIntersect({200, 300}, nullptr, layer()));
  // A node taken out of the tree is no longer hit where it was.
  placed->retain();
  placed->removeFromParent();
  EXPECT_FALSE(isObjectIntersect({200, 300}, placed, layer()));
  placed->release();
}

}  // namespace
}  // namespace toolkit_testing
