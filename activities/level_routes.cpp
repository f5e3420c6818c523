#include "activities/level_routes.h"

#include "activities/cleaning/phase1_durte_view.h"
#include "activities/cleaning/spa_view.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/hair_spa.h"
#include "activities/hairstyles/hair_decoration_view.h"
#include "activities/hairstyles/hairstyle_routes.h"
#include "activities/piercing_tattoo_outfit/back_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/dressup_view.h"
#include "activities/piercing_tattoo_outfit/ear_piercing.h"
#include "activities/piercing_tattoo_outfit/neck_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/nose_piercing.h"
#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "shell/level_routes.h"

// One line per level; the rating screen (level 14) is the shell's own.
void installLevelRoutes() {
  shell::setLevelRoute(1, HairDayView::scene);
  shell::setLevelRoute(2, &SpaView::createScene);
  shell::setLevelRoute(3, &HairSalon::createScene);
  shell::setLevelRoute(4, &Hair_Spa::createScene);
  shell::setLevelRoute(5, &Phase1_DurteView::scene);
  shell::setLevelRoute(6, &EarPiercing::createScene);
  shell::setLevelRoute(7, &NosePiercing::createScene);
  shell::setLevelRoute(8, &Nack_Tatoo_Design::createScene);
  shell::setLevelRoute(9, &Back_Tattoo_Design::createScene);
  hairstyles::installRoutes();  // 10: the picker and its designs
  shell::setLevelRoute(11, &HairDecorationView::createScene);
  shell::setLevelRoute(12, &Dressup_view_latest::createScene);
  shell::setLevelRoute(13, &Photo_shoot::createScene);
}
