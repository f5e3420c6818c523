// How the level is left: the home button, and the well-done hand-over.

#include "activities/hair_care/hair_day_tables.h"
#include "activities/hair_care/hair_day_view.h"
#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/well_done_popup.h"

namespace {

constexpr float kLevelScreenFade = 0.1f;

}  // namespace

void HairDayView::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLevelScreenFade);
}

void HairDayView::onShowWellDone() {
  WellDonePopup* popup = WellDonePopup::create();
  if (!popup) {
    engine::log::error("HairDayView", "no well-done popup could be made");
    return;
  }
  popup->holdIn(&WD_Obj1);
  addChild(popup, hair_day::kPopupZ);
  // The popup swallows every new touch, but a finger already holding one of
  // the level's buttons would still end its press there.
  panelMenu_->setEnabled(false);
  glitterMenu_->setEnabled(false);
  for (engine::Menu* menu : colourMenus_) menu->setEnabled(false);
}
