/*
 * Keeps two particle systems ready and restarts one of them after a delay. A request stores its
 * kind and point in fields and schedules a keyed one-shot timer, which reads those fields when it
 * fires.
 */
#include "toolkit/particle_setup.h"

#include "toolkit/design_space.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"

namespace {

constexpr const char* kBurstKey = "ParticleSetup.burst";
constexpr int kBurstZOrder = 10000;

}  // namespace

ParticleSetup* ParticleSetup::create() {
  return engine::createInitialized<ParticleSetup>();
}

engine::Scene* ParticleSetup::createScene() {
  return sceneWithLayer<ParticleSetup>();
}

ParticleSetup::~ParticleSetup() = default;

bool ParticleSetup::init() {
  if (!Layer::init()) return false;
  // Both systems start stopped and without auto-removal, because the stored pointers are used
  // again for later bursts.
  toolParticle = AddParticle(this, kToolParticleFile, {100000, 100000}, true, false, kBurstZOrder);
  phaseParticle = AddParticle(this, kPhaseParticleFile, {kDesignWidth / 2, kDesignHeight / 2}, true,
                              false, kBurstZOrder);
  return true;
}

void ParticleSetup::ResetParticle(bool phaseComplete, const engine::Vec2& point, float delay) {
  isPhaseComplete = phaseComplete ? 1 : 0;
  burstPosition = point;
  // The fields are already overwritten, so an old timer left running would fire the new request
  // early.
  unschedule(kBurstKey);
  scheduleOnce([this](float dt) { ResetTimer(dt); }, delay, kBurstKey);
}

void ParticleSetup::ResetTimer(float /*dt*/) {
  if (isPhaseComplete == 0) {
    playEffectOnce(kToolSound);
    if (toolParticle) {
      // Moved before the restart, so the burst starts at the new point.
      toolParticle->setPosition(burstPosition);
      toolParticle->resetSystem();
    }
  } else {
    playEffectOnce(kPhaseSound);
    if (phaseParticle) phaseParticle->resetSystem();
  }
}
