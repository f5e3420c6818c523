#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/scene.h"

// The readable name of a layer's type ("HairSalon"), for log lines.
std::string layerTypeName(const std::type_info& type);

// One error line under `layer`: its set-up failed and its scene stays empty.
void logFailedSetUp(const std::string& layer);

// A new scene holding one new layer of type L. A failed set-up is logged under
// `name` (the layer's type name when none is given) and leaves the scene empty.
template <typename L>
engine::Scene* sceneWithLayer(const char* name = nullptr) {
  engine::Scene* scene = engine::Scene::create();
  if (L* layer = L::create()) {
    scene->addChild(layer);
  } else {
    logFailedSetUp(name ? name : layerTypeName(typeid(L)));
  }
  return scene;
}
