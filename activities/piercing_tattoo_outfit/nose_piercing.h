#pragma once

#include "activities/piercing_tattoo_outfit/piercing_scene.h"

namespace engine {
class Scene;
}

// Level 7: the heroine's nose, her face seen from the front. The piercing
// procedure with the nose's table, on a face rig whose brows and lips follow
// her mood and whose eyes blink, closed while a tool is held.
//
// Where it parts from the ear: the next tool unlocks in the very move that
// ends a step; Start_Vocal keeps the opening voice's id, so the first voice
// cuts it; a stud tap goes on searching the studs after it; phase_cmplt also
// refuses touches for 2 s and stops only the voice. create_panel leaves the
// gun unmirrored, onShowWellDone puts the popup in WD_Obj7 and
// onBackToLevels leaves as the ear does.
class NosePiercing : public PiercingScene {
 public:
  static engine::Scene* createScene();
  static NosePiercing* create();
  NosePiercing();

  // Brow and lips of mood 1 (normal) to 5 (nervous); any other n keeps them.
  void char_random_expression(int n);
  // Restarts the eyes: closed while a tool is held, else a 0.25 s blink every 3.25 s.
  void eyeblink() override;

  engine::Sprite* brow() const { return brow_; }
  engine::Sprite* lips() const { return lips_; }
  engine::Sprite* eyelashes() const { return eyelashes_; }
  engine::Sprite* closedEyes() const { return closedEyes_; }

 protected:
  void createHeroine() override;
  void reachMoment(piercing::Moment moment) override;
  WellDonePopup*& wellDoneGlobal() override;

 private:
  engine::Sprite* brow_ = nullptr;
  engine::Sprite* lips_ = nullptr;
  engine::Sprite* eyelashes_ = nullptr;
  engine::Sprite* closedEyes_ = nullptr;
};
