#pragma once

#include "engine/scene/scene.h"

// A new scene holding one new layer of type L (none when the layer's set-up fails).
template <typename L>
engine::Scene* sceneWithLayer() {
  engine::Scene* scene = engine::Scene::create();
  if (L* layer = L::create()) scene->addChild(layer);
  return scene;
}
