// How the level is left: the home button, and the well-done hand-over.

#include "activities/hair_care/hair_day_view.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "shell/demo_class.h"

void HairDayView::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  engine::log::warning("HairDayView", "level selection is not part of this build yet");
  engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void HairDayView::onShowWellDone() {
  engine::log::warning("HairDayView", "the well-done popup is not part of this build yet");
}
