#include "activities/level_routes.h"

#include "activities/cleaning/phase1_durte_view.h"
#include "activities/cleaning/spa_view.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/hair_spa.h"
#include "activities/hairstyles/hair_decoration_view.h"
#include "activities/hairstyles/hair_selection.h"
#include "activities/hairstyles/hairstyle_routes.h"
#include "activities/piercing_tattoo_outfit/back_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/dressup_view.h"
#include "activities/piercing_tattoo_outfit/ear_piercing.h"
#include "activities/piercing_tattoo_outfit/neck_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/nose_piercing.h"
#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "shell/level_routes.h"

namespace {

// A level, the factory that plays it and that factory's name for log lines.
// Which page of level selection shows it is level selection's own table.
struct LevelRow {
  int level;
  engine::Scene* (*factory)();
  const char* name;
};

constexpr LevelRow kLevels[] = {
    {1, &HairDayView::scene, "HairDayView::scene"},
    {2, &SpaView::createScene, "SpaView::createScene"},
    {3, &HairSalon::createScene, "HairSalon::createScene"},
    {4, &Hair_Spa::createScene, "Hair_Spa::createScene"},
    {5, &Phase1_DurteView::scene, "Phase1_DurteView::scene"},
    {6, &EarPiercing::createScene, "EarPiercing::createScene"},
    {7, &NosePiercing::createScene, "NosePiercing::createScene"},
    {8, &Nack_Tatoo_Design::createScene, "Nack_Tatoo_Design::createScene"},
    {9, &Back_Tattoo_Design::createScene, "Back_Tattoo_Design::createScene"},
    {10, &HairSelection::createScene, "HairSelection::createScene"},
    {11, &HairDecorationView::createScene, "HairDecorationView::createScene"},
    {12, &Dressup_view_latest::createScene, "Dressup_view_latest::createScene"},
    {13, &Photo_shoot::createScene, "Photo_shoot::createScene"},
};

}  // namespace

// The hairstyle designs that level 10's picker opens register themselves; the
// rating screen (level 14) is the shell's own.
void installLevelRoutes() {
  for (const LevelRow& row : kLevels) shell::setLevelRoute(row.level, row.factory, row.name);
  hairstyles::installRoutes();
}
