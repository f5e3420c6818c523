#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"

// The reward bursts of an activity: a small tool-done burst moved to wherever
// a tool finished, and a big phase-done burst in the middle of the screen.
// Both systems are made once and restarted on demand, each with its sound.
// At most one burst is pending per layer: the last request wins.
class ParticleSetup : public engine::Layer {
 public:
  static constexpr const char* kToolParticleFile = "ToolCompleteParticle.plist";
  static constexpr const char* kPhaseParticleFile = "PhaseCompleteParticle.plist";
  static constexpr const char* kToolSound = "PARTICLE 1.mp3";
  static constexpr const char* kPhaseSound = "Finish Particle.mp3";

  // The create pattern: members zeroed, set-up run, autoreleased; null when
  // the set-up fails.
  static ParticleSetup* create();
  // A new scene holding one new layer.
  static engine::Scene* createScene();

  ~ParticleSetup() override;
  bool init() override;

  // Fires the tool-done burst at `point` (the layer's space) or, with
  // `phaseComplete`, the phase-done burst where it stands, `delay` seconds from
  // now (0: on the next frame). Cancels a burst still pending on this layer.
  void ResetParticle(bool phaseComplete, const engine::Vec2& point, float delay);
  // The burst step: plays the sound and restarts the system.
  void ResetTimer(float dt);

  engine::ParticleSystem* toolParticle = nullptr;
  engine::ParticleSystem* phaseParticle = nullptr;
  int isPhaseComplete = 0;
  engine::Vec2 burstPosition;
};
