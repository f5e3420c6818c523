#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

// The first screen: one picture for a second, then the home screen.
class SplashScreen : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static SplashScreen* create();
  bool init() override;
  // Replaces the splash with the home screen, without a transition.
  void RunMyScene(float);
};
