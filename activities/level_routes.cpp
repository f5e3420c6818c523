#include "activities/level_routes.h"

#include "activities/cleaning/phase1_durte_view.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/hair_spa.h"
#include "shell/level_routes.h"

// One line per level; the rating screen (level 14) is the shell's own.
void installLevelRoutes() {
  shell::setLevelRoute(1, HairDayView::scene);
  shell::setLevelRoute(3, &HairSalon::createScene);
  shell::setLevelRoute(4, &Hair_Spa::createScene);
  shell::setLevelRoute(5, &Phase1_DurteView::scene);
}
