/*
 * Hands the hair spa's scene factory to the shell for level 4.
 */
#include "activities/activity_routes.h"

#include "activities/hair_care/hair_spa.h"
#include "shell/level_routes.h"

namespace activities {

void installLevelRoutes() {
  shell::setLevelRoute(4, &Hair_Spa::createScene);
}

}  // namespace activities
