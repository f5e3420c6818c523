#pragma once

#include "activities/piercing_tattoo_outfit/tattoo_scene.h"
#include "engine/scene/scene.h"

// Level 8, the neck tattoo: the tattoo procedure on the heroine's neck. It has
// no blink, snapshot or brushes; everything else differs only in its values.
class Nack_Tatoo_Design : public TattooScene {
 public:
  static engine::Scene* createScene();
  static Nack_Tatoo_Design* create();
  Nack_Tatoo_Design();
};
