#pragma once

#include <cmath>
#include <cstdint>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

// An opacity or colour channel passed as a float, as an 8-bit value: clamped
// to 0-255 first (a value outside a byte, or not a number, has no defined
// conversion), then truncated towards zero.
inline uint8_t vokByteFromFloat(float value) {
  if (!(value > 0)) return 0;  // also not-a-number
  if (value >= 255) return 255;
  return static_cast<uint8_t>(value);
}

inline uint8_t vokByteFromInt(int value) {
  return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// The verbs every studio class offers on the engine object it stands for:
// the caller holds the engine's node and calls, say, VOKImage::applyScale(sprite, 2).
// The classes hold nothing and are never made; every verb forwards to the
// engine. None applies the design-space factors. A null object does nothing
// and reads as zero.
template <typename NodeT>
class VOKNodeVerbs {
 public:
  VOKNodeVerbs() = delete;

  static void applyPosition(NodeT* node, float x, float y) {
    if (node) node->setPosition(x, y);
  }
  static void applyPositionX(NodeT* node, float x) {
    if (node) node->setPositionX(x);
  }
  static void applyPositionY(NodeT* node, float y) {
    if (node) node->setPositionY(y);
  }
  static void applyRotation(NodeT* node, float degrees) {
    if (node) node->setRotation(degrees);
  }
  static void applyScale(NodeT* node, float factor) {
    if (node) node->setScale(factor);
  }
  static void applyScaleX(NodeT* node, float factor) {
    if (node) node->setScaleX(factor);
  }
  static void applyScaleY(NodeT* node, float factor) {
    if (node) node->setScaleY(factor);
  }
  static void applyHidden(NodeT* node, bool hidden) {
    if (node) node->setVisible(!hidden);
  }
  static void applyAlpha(NodeT* node, float opacity) {
    if (node) node->setOpacity(vokByteFromFloat(opacity));
  }
  static void applyTag(NodeT* node, int tag) {
    if (node) node->setTag(tag);
  }
  static void applyAnchorPoint(NodeT* node, float x, float y) {
    if (node) node->setAnchorPoint({x, y});
  }
  static void applyIgnoreAnchorePoint(NodeT* node, bool ignore) {
    if (node) node->setIgnoreAnchorPointForPosition(ignore);
  }
  // The node's local z order, re-sorted among its siblings.
  static void applyReorder(NodeT* node, int zOrder) {
    if (!node) return;
    if (engine::Node* parent = node->getParent()) {
      parent->reorderChild(node, zOrder);
    } else {
      node->setLocalZOrder(zOrder);
    }
  }
  static engine::Action* applyAction(NodeT* node, engine::Action* action) {
    if (!node || !action) return nullptr;
    return node->runAction(action);
  }
  static void addObject(NodeT* node, engine::Node* child) {
    if (node && child) node->addChild(child);
  }

  static bool fetchHidden(NodeT* node) { return node && !node->isVisible(); }
  static float fetchAlpha(NodeT* node) { return node ? float(node->getOpacity()) : 0; }
  static int fetchTag(NodeT* node) { return node ? node->getTag() : engine::Node::kInvalidTag; }
  static engine::Vec2 fetchPosition(NodeT* node) {
    return node ? node->getPosition() : engine::Vec2();
  }
  static float fetchPositionX(NodeT* node) { return node ? node->getPositionX() : 0; }
  static float fetchPositionY(NodeT* node) { return node ? node->getPositionY() : 0; }
  static float fetchScale(NodeT* node) { return node ? node->getScale() : 0; }
  static float fetchScaleX(NodeT* node) { return node ? node->getScaleX() : 0; }
  static float fetchScaleY(NodeT* node) { return node ? node->getScaleY() : 0; }
  static float fetchRotation(NodeT* node) { return node ? node->getRotation() : 0; }
  // How many actions the node runs now.
  static int fetchRunAction(NodeT* node) {
    return node ? static_cast<int>(node->getNumberOfRunningActions()) : 0;
  }
  // The content size, unscaled.
  static float fetchWidth(NodeT* node) { return node ? node->getContentSize().width : 0; }
  static float fetchHeight(NodeT* node) { return node ? node->getContentSize().height : 0; }
  static bool fetchIgnoreAnchorePoint(NodeT* node) {
    return node && node->isIgnoreAnchorPointForPosition();
  }

 protected:
  // Adds a node an Add verb made; without a parent it is returned unowned.
  template <typename Made>
  static Made* addToParent(engine::Node* parent, Made* made, const char* what) {
    if (!made) return nullptr;
    if (parent) {
      parent->addChild(made, 0);
    } else {
      engine::log::warning("VOK", "%s made without a parent to hold it", what);
    }
    return made;
  }
};
