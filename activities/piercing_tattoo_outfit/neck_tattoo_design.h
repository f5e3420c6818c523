#pragma once

#include "activities/piercing_tattoo_outfit/tattoo_scene.h"
#include "engine/scene/scene.h"

// Level 8, the neck tattoo: the tattoo procedure on the heroine's neck. It has
// no blink, snapshot or brushes; everything else differs only in its values.
//
// The procedure's operations are TattooScene's, the same on both levels:
// - voices and hints: Start_Vocal, play_vocal, call_hint, setIsSFX;
// - delayed closures: onEnableInput, EnabledKeyBack, onWaxStripPeeled,
//   onTattooComplete, onShowWellDone, onBackToLevels, onUnblockTouches;
// - the end: phase_Done;
// - the design: sticker and popup_Close (what the picker calls), AddSticker,
//   CreateZoomINOUTPanel, ShowPanel, HidePanel, open_color_panel,
//   Next_prev_btn, done_Action.
class Nack_Tatoo_Design : public TattooScene {
 public:
  static engine::Scene* createScene();
  static Nack_Tatoo_Design* create();
  Nack_Tatoo_Design();
};
