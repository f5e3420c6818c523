/*
 * Sets up the shared tattoo procedure for the neck by passing the neck's configuration to the base
 * constructor.
 */
#include "activities/piercing_tattoo_outfit/neck_tattoo_design.h"

#include "toolkit/scene_with_layer.h"

engine::Scene* Nack_Tatoo_Design::createScene() {
  return sceneWithLayer<Nack_Tatoo_Design>();
}

Nack_Tatoo_Design* Nack_Tatoo_Design::create() {
  return engine::createInitialized<Nack_Tatoo_Design>();
}

Nack_Tatoo_Design::Nack_Tatoo_Design() : TattooScene(tattoo::neckConfig()) {}
