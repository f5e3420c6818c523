#pragma once

#include "activities/piercing_tattoo_outfit/ear_piercing.h"
#include "activities/piercing_tattoo_outfit/nose_piercing.h"
#include "engine/base/geometry.h"
#include "game_state/globals.h"

class WellDonePopup;

namespace piercing_test {

using engine::Vec2;

// Where a player's finger goes in each scene so that the tool's probe lands
// on its target.
struct Script {
  const char* name;
  engine::Scene* (*createScene)();
  WellDonePopup** wellDone;
  Vec2 markerFinger;
  Vec2 rubFinger;
  Vec2 gunFinger;
  Vec2 fireEnd;  // a swipe end far enough from the gun origin
  Vec2 wipeFinger;
};

inline const Script kEar{
    "Ear",     &EarPiercing::createScene, &WD_Obj6, {474, 489}, {309, 389}, {264, 264}, {400, 428},
    {429, 415}};
inline const Script kNose{
    "Nose",    &NosePiercing::createScene, &WD_Obj7, {607, 508}, {442, 408}, {577, 288}, {514, 454},
    {542, 419}};

// Puts the bowl's middle under the cotton's probe.
inline constexpr Vec2 kDipFinger{600, 156};
inline constexpr Vec2 kEmptySpot{600, 800};

}  // namespace piercing_test
