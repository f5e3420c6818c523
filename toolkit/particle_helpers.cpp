/*
 * Creates a particle system under a parent, refusing before anything is made when there is none.
 */
#include "toolkit/particle_helpers.h"

#include "engine/base/log.h"

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file,
                                    const engine::Vec2& position, bool stopAtOnce, bool autoRemove,
                                    int zOrder) {
  if (!parent) {
    engine::log::error("Toolkit", "particles '%s' have no parent; not created", file.c_str());
    return nullptr;
  }
  engine::ParticleSystem* system = engine::ParticleSystem::create(file);
  system->setPosition(position);
  parent->addChild(system, zOrder);
  system->setAutoRemoveOnFinish(autoRemove);
  // Comes last, so the system is already placed and in the tree when the caller restarts it.
  if (stopAtOnce) system->stopSystem();
  return system;
}
