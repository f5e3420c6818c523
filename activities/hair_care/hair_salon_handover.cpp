// Where the salon hands over: to level selection by its home button, and to
// the well-done popup at the end.

#include "activities/hair_care/hair_salon.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"

void HairSalon::leaveToLevelSelection() {
  demoClass::ShowFullScreenAd();
  // Level selection is not in this build yet: stay, and take input again.
  engine::log::warning("HairSalon", "no level selection to go back to; staying");
  engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void HairSalon::showWellDone() {
  // The well-done popup is not in this build yet; the level ends here.
  engine::log::warning("HairSalon", "no well-done popup to show");
}
