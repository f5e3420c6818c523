#pragma once

#include "engine/scene/scene.h"

// Scene changes, on the engine's running scene and scene stack.
class VOKNavigation {
 public:
  VOKNavigation() = delete;

  // Replaces the running scene.
  static void presentView(engine::Scene* scene);
  // Replaces it through engine transition number `transition` (0 to 33, in
  // the order the engine's transition factory lists them) lasting `duration`.
  // Any other number changes nothing (logged).
  static void presentView(engine::Scene* scene, int transition, float duration);
  static void pushView(engine::Scene* scene);
  static void popView();
  static void popToRootView();
  static void end();
  static void pause();
  static void resume();
};
