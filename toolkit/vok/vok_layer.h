#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/layer_color.h"
#include "toolkit/vok/vok_node_verbs.h"

// Layers.
class VOKLayer : public VOKNodeVerbs<engine::Layer> {
 public:
  // An empty layer added to the parent at z 0.
  static engine::Layer* layerAdd(engine::Node* parent);
  // A screen-sized colour layer (channels 0-255, clamped), or one of the given size.
  static engine::LayerColor* layerAdd(engine::Node* parent, int red, int green, int blue,
                                      int alpha);
  static engine::LayerColor* layerAdd(engine::Node* parent, int red, int green, int blue, int alpha,
                                      float width, float height);

  static void applyContentSize(engine::Layer* layer, float width, float height);
  static bool checkHidden(engine::Layer* layer) { return fetchHidden(layer); }
  // Layers take touches through listeners of their own; this says whether
  // touches reach it at all now: it runs and the engine's input is on.
  static bool checkTouchEnabled(engine::Layer* layer);
  // A world point in the layer's space.
  static engine::Vec2 VOKconvertToNodeSpace(engine::Layer* layer, const engine::Vec2& point);
};
