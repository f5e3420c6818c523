#include "activities/level_routes.h"

#include "activities/cleaning/spa_view.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/hair_spa.h"
#include "shell/level_routes.h"

// One line per level; the rating screen (level 14) is the shell's own.
void installLevelRoutes() {
  shell::setLevelRoute(1, HairDayView::scene);
  shell::setLevelRoute(2, &SpaView::createScene);
  shell::setLevelRoute(3, &HairSalon::createScene);
  shell::setLevelRoute(4, &Hair_Spa::createScene);
}
