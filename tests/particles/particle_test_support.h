#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "engine/base/value.h"
#include "engine/scene/particle_system.h"
#include "tests/engine/test_support.h"

namespace engine::testing {

// A still emitter: particles stay where they are born unless a case says
// otherwise. Fifty particles over one second's life, for 0.1 s.
inline ValueMap burstDictionary(
    std::initializer_list<std::pair<const std::string, Value>> overrides = {}) {
  ValueMap dictionary{{"maxParticles", 50},
                      {"duration", 0.1},
                      {"emitterType", 0},
                      {"particleLifespan", 1.0},
                      {"startParticleSize", 8.0},
                      {"finishParticleSize", -1.0},
                      {"speed", 0.0},
                      {"angle", 90.0},
                      {"startColorRed", 1.0},
                      {"startColorGreen", 1.0},
                      {"startColorBlue", 1.0},
                      {"startColorAlpha", 1.0},
                      {"finishColorRed", 1.0},
                      {"finishColorGreen", 1.0},
                      {"finishColorBlue", 1.0},
                      {"finishColorAlpha", 1.0},
                      {"blendFuncSource", 770},
                      {"blendFuncDestination", 771}};
  for (const auto& [key, value] : overrides) dictionary[key] = value;
  return dictionary;
}

class ParticleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Random::shared().seed(7);
    scene_ = runScene();
  }

  Scene* scene() { return scene_; }

  // A system in the running scene at `position`.
  ParticleSystem* addSystem(const ValueMap& dictionary, Vec2 position = {100, 100}) {
    ParticleSystem* system = ParticleSystem::createWithDictionary(dictionary);
    system->setPosition(position);
    scene_->addChild(system);
    return system;
  }

  // A system that emits one particle on its first update and no more.
  ParticleSystem* addSingle(const ValueMap& dictionary, Vec2 position = {100, 100}) {
    ParticleSystem* system = addSystem(dictionary, position);
    system->setTotalParticles(1);
    system->setEmissionRate(1000);
    return system;
  }

 private:
  Scene* scene_ = nullptr;
};

}  // namespace engine::testing
