#pragma once

#include "activities/piercing_tattoo_outfit/tattoo_scene.h"
#include "engine/scene/scene.h"

// Level 9, the back tattoo: the tattoo procedure on the heroine's back, with
// her face blinking and a one-time snapshot of her drawn over the body.
class Back_Tattoo_Design : public TattooScene {
 public:
  static engine::Scene* createScene();
  static Back_Tattoo_Design* create();
  Back_Tattoo_Design();

  void Character_eye_open();
  void Character_eye_close();

 protected:
  void addHeroineExtras() override;
  void tallHeroineExtras() override;

 private:
  void layBrushes();
  void takeSnapshot();
};
