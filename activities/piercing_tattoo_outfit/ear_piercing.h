#pragma once

#include "activities/piercing_tattoo_outfit/piercing_scene.h"

namespace engine {
class Scene;
}

// Level 6: the heroine's ear, seen from the side. The piercing procedure
// with the ear's table: create_panel lays the tools, EnableKeyBack and
// Start_Vocal run 1 s in (the opening voice is never cut), onCottonSoaked
// wets the cotton, phase_cmplt shows Done 0.9 s after the touch that holds
// both choices, onShowWellDone puts the popup in WD_Obj6 and onBackToLevels
// leaves for level selection.
class EarPiercing : public PiercingScene {
 public:
  static engine::Scene* createScene();
  static EarPiercing* create();
  EarPiercing();

  engine::Sprite* sideFace() const { return sideFace_; }
  engine::Sprite* ear() const { return ear_; }

 protected:
  void createHeroine() override;
  WellDonePopup*& wellDoneGlobal() override;

 private:
  engine::Sprite* sideFace_ = nullptr;
  engine::Sprite* ear_ = nullptr;
};
