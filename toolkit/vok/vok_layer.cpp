/*
 * Makes plain and coloured layers under a parent and answers questions about a layer. Both colour
 * forms meet in the longer overload, which clamps the channels and creates the layer.
 */
#include "toolkit/vok/vok_layer.h"

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/world.h"

engine::Layer* VOKLayer::layerAdd(engine::Node* parent) {
  return addToParent(parent, engine::Layer::create(), "layer");
}

engine::LayerColor* VOKLayer::layerAdd(engine::Node* parent, int red, int green, int blue,
                                       int alpha) {
  // The window size is read once, when the layer is made; nothing here follows a later change.
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  return layerAdd(parent, red, green, blue, alpha, size.width, size.height);
}

engine::LayerColor* VOKLayer::layerAdd(engine::Node* parent, int red, int green, int blue,
                                       int alpha, float width, float height) {
  const engine::Color4B color{vokByteFromInt(red), vokByteFromInt(green), vokByteFromInt(blue),
                              vokByteFromInt(alpha)};
  return addToParent(parent, engine::LayerColor::create(color, width, height), "colour layer");
}

void VOKLayer::applyContentSize(engine::Layer* layer, float width, float height) {
  if (layer) layer->setContentSize({width, height});
}

bool VOKLayer::checkTouchEnabled(engine::Layer* layer) {
  // The order matters: the world is asked for its dispatcher only once the layer is known to exist
  // and to be running.
  return layer && layer->isRunning() && layer->getWorld().eventDispatcher().isEnabled();
}

engine::Vec2 VOKLayer::VOKconvertToNodeSpace(engine::Layer* layer, const engine::Vec2& point) {
  // A null layer gives the point back unconverted, not a zero point.
  return layer ? layer->convertToNodeSpace(point) : point;
}
