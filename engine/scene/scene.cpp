/*
 * Makes scenes and layers as nodes the size of the window, both set up by one shared helper once
 * the base init succeeds.
 */
#include "engine/scene/scene.h"

#include "engine/scene/layer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void applyScreenDefaults(Node& node) {
  // Position places the corner, though the anchor is the centre.
  node.setIgnoreAnchorPointForPosition(true);
  node.setAnchorPoint({0.5f, 0.5f});
  node.setContentSize(node.getWorld().winSize());
}

}  // namespace

Scene* Scene::create() {
  return createInitialized<Scene>();
}

bool Scene::init() {
  if (!Node::init()) return false;
  applyScreenDefaults(*this);
  return true;
}

Layer* Layer::create() {
  return createInitialized<Layer>();
}

bool Layer::init() {
  if (!Node::init()) return false;
  applyScreenDefaults(*this);
  return true;
}

}  // namespace engine
