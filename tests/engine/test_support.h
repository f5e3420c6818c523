#pragma once

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

// Starts each test with a fresh director and steps frames on a virtual clock.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Director::resetInstance(); }
  void TearDown() override {
    Director::resetInstance();
    // Objects made outside a frame are still in the pool; free them with the test.
    AutoreleasePool::instance().drain();
  }

  Director& director() { return *Director::getInstance(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) director().mainLoop(kFrame);
  }
  void runFor(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

  // Runs a fresh scene and returns it, entered.
  Scene* runScene() {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    step();
    return scene;
  }
};

}  // namespace engine::testing
