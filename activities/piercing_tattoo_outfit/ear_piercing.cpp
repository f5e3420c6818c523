/*
 * Fills in what the shared piercing procedure needs for the ear: the table passed to the base
 * constructor, the side face with the ear made over it, and the global that holds this level's
 * well-done popup.
 */
#include "activities/piercing_tattoo_outfit/ear_piercing.h"

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"

EarPiercing::EarPiercing() : PiercingScene(piercing::kEarPiercing) {}

engine::Scene* EarPiercing::createScene() {
  return sceneWithLayer<EarPiercing>();
}

EarPiercing* EarPiercing::create() {
  return engine::createInitialized<EarPiercing>();
}

void EarPiercing::createHeroine() {
  sideFace_ = createSprite(heroineLayer(), "EarSpaCharSideFace.png", 384, 512);
  ear_ = createSprite(heroineLayer(), "EarSpaCharEar.png", 365, 542);
}

WellDonePopup*& EarPiercing::wellDoneGlobal() {
  return WD_Obj6;
}
