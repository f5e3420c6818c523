#pragma once

#include "activities/piercing_tattoo_outfit/tattoo_scene.h"
#include "engine/scene/scene.h"

// Level 9, the back tattoo: the tattoo procedure on the heroine's back, with
// her face blinking and a one-time snapshot of her drawn over the body.
//
// The procedure's operations are TattooScene's, the same on both levels:
// - voices and hints: Start_Vocal, play_vocal, call_hint, setIsSFX;
// - delayed closures: onEnableInput, EnabledKeyBack, onWaxStripPeeled,
//   onTattooComplete, onShowWellDone, onBackToLevels, onUnblockTouches;
// - the end: phase_Done;
// - the design: sticker and popup_Close (what the picker calls), AddSticker,
//   CreateZoomINOUTPanel, ShowPanel, HidePanel, open_color_panel,
//   Next_prev_btn, done_Action.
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
