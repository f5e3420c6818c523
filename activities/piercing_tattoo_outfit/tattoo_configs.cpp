/*
 * Supplies the numbers, file names and global handles that let one tattoo scene serve both the
 * back and the neck. Each accessor builds its table on the first call and hands out a reference to
 * that same constant object afterwards, so callers may keep its address. Positions that depend on
 * the screen stay unresolved in the tables: the scene passes them to spotOf, which adds the share
 * of I5_Width when it is called. The last fields hold addresses of globals, so code that reads
 * through them sees the current value and not the one at set-up.
 */
#include "activities/piercing_tattoo_outfit/tattoo_config.h"

#include "game_state/globals.h"

namespace tattoo {

// The back's level button has y = 966 - 25 - 10 = 931 and factor 3, so an I5_Width of 10 puts it
// at 961. The width is read at the call, so it has to be set before positions are asked for.
engine::Vec2 spotOf(const OffsetSpot& spot) {
  return {spot.x, spot.y + spot.widthFactor * float(I5_Width)};
}

// The initialisers are named and must keep the order in which the struct declares its fields; a
// new field goes in at the matching place in both tables. Here the outline follows the tall
// layout, so the tall stencil position and its 0.8 height come into play.
const TattooConfig& backConfig() {
  static const TattooConfig config{
      .screenName = "Brindlemoor : Back_Tattoo_Design",
      .level = 9,
      .viewSlot = 1,
      .enableInputDelay = 5,
      .background = "back_tatoo_background.png",
      .backgroundScaled = true,
      .levelButton = {133.2f, 966 - 25 - 10, 3},
      .doneButton = {627.44f, 966 - 25, 3},
      .hintZ = 1000000,
      .heroine = "Back_spa_Character_open_eye.png",
      .tallHeroine = "Back_spa_iphone_character.png",
      .heroinePosition = {392, 513},
      .tallHeroinePosition = {440.4f, 504.11f},
      .stencil = "Girl_Back.png",
      .stencilPosition = {449, 503},
      .stencilBeforeHeroine = false,
      .stencilFollowsTallLayout = true,
      .tallStencilPosition = {472.8f, 479.32f},
      .tallStencilScaleY = 0.8f,
      .inHandHomes = {{{110, 771}, {108, 563}}},
      .stripScaleX = 1,
      .stripRotation = 0,
      .stripCompanion = {105.46f, 575.9f},
      .cottonTarget = {507.8f, 492.03f},
      .firstHint = {0.5f, {89.48f, 821.49f}, {573.69f, 328.3f}},
      .cottonHintAgain = {1.0f, {89.48f, 821.49f}, {573.69f, 328.3f}},
      .cottonHint = {0.3f, {486.83f, 576.89f}, {500.81f, 322.31f}},
      .ringPoint = {515.7f, 494.19f},
      .ringDelay = 0.3f,
      .stuckStrip = {469.86f, 483.05f},
      .afterStickHint = {0.8f, {483.79f, 322.31f}, {386.95f, 627.81f}},
      .stripTouchHidesHint = true,
      .peelHidesHint = false,
      .toolBurst = {562.71f, 406.17f},
      .designBurst = {562.71f, 406.17f},
      .stickerClearsPopupFlag = true,
      .designOverlayZ = 101,
      .colourDoneButton = {245.23f, 822.41f},
      .zoomShown = {413.95f - 30 + 10, 995.21f - 50, 3},
      .dragArea = {342, 154, 487, 595},
      .introVoice = "she wants to make a tattoo. Let's make a stylish tattoo.mp3",
      .completionVoice = "wow, tattoo looks perfect. You are a good artist.mp3",
      .hintGlobal = &back_tatoo_hint,
      .particleGlobal = &back_tatoo_particle,
      .popupGlobal = &WD_Obj9,
      .designIdGlobal = &selected_tag,
  };
  return config;
}

// The outline does not follow the tall layout here, and the tall stencil values simply equal the
// ordinary position at scale 1. The zoom panel's factor is 2.85 and not 3, so an I5_Width of 20
// raises it by 57 where the back's rises by 60.
const TattooConfig& neckConfig() {
  static const TattooConfig config{
      .screenName = "Brindlemoor : Nack_Tatoo_Design",
      .level = 8,
      .viewSlot = 2,
      .enableInputDelay = 6.39f,
      .background = "wenna_tatoo_background.png",
      .backgroundScaled = false,
      .levelButton = {63.2f + 70, 975.23f - 20, 3},
      .doneButton = {627.44f, 960.23f - 25, 3},
      .hintZ = 10,
      .heroine = "Neck_spa_Girl.png",
      .tallHeroine = "iphone_Neck_spa_Girl.png",
      .heroinePosition = {384, 512},
      .tallHeroinePosition = {384, 512},
      .stencil = "girl_neck.png",
      .stencilPosition = {384, 512},
      .stencilBeforeHeroine = true,
      .stencilFollowsTallLayout = false,
      .tallStencilPosition = {384, 512},
      .tallStencilScaleY = 1,
      .inHandHomes = {{{89.48f, 821.49f}, {105.46f, 575.9f}}},
      .stripScaleX = 0.6f,
      .stripRotation = -20,
      .stripCompanion = {411.95f, 564.91f},
      .cottonTarget = {434.92f, 505.01f},
      .firstHint = {0.5f, {89.48f, 821.49f}, {400.97f, 531.97f}},
      .cottonHintAgain = {0.5f, {89.48f, 821.49f}, {400.97f, 531.97f}},
      .cottonHint = {0.2f, {401.97f, 624.81f}, {440.91f, 304.34f}},
      .ringPoint = {423.93f, 515.9f},
      .ringDelay = 0.3f,
      .stuckStrip = {423.93f, 515.9f},
      .afterStickHint = {0.8f, {401.97f, 448.1f}, {448.89f, 541.92f}},
      .stripTouchHidesHint = false,
      .peelHidesHint = true,
      .toolBurst = {419.94f, 586.88f},
      .designBurst = {419.94f, 556.88f},
      .stickerClearsPopupFlag = false,
      .designOverlayZ = 105,
      .colourDoneButton = {245.23f, 872.41f},
      .zoomShown = {436.91f - 50, 980.23f - 30, 2.85f},
      .dragArea = {252, 224, 387, 595},
      .introVoice =
          "Neck tattoos are gaining trend day by day. Let's make a cool tattoo on her neck.mp3",
      .completionVoice = "Very good! Tattoo looks perfect on her neck. You did a fantastic job.mp3",
      .hintGlobal = &nack_tatoo_hint,
      .particleGlobal = &nack_tatoo_particle,
      .popupGlobal = &WD_Obj8,
      .designIdGlobal = &selectedtag_neck,
  };
  return config;
}

}  // namespace tattoo
