// Where the salon hands over: to level selection by its home button, and to
// the well-done popup at the end.

#include "activities/hair_care/hair_salon.h"
#include "engine/base/log.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/well_done_popup.h"

namespace {

constexpr float kLeaveFadeSeconds = 0.1f;

}  // namespace

void HairSalon::leaveToLevelSelection() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLeaveFadeSeconds);
}

void HairSalon::showWellDone() {
  popup_ = WellDonePopup::create();
  if (!popup_) {
    engine::log::error("HairSalon", "the well-done popup could not be made");
    return;
  }
  popup_->holdIn(&WD_Obj3);
  addChild(popup_, salon::kZPopup);
}
