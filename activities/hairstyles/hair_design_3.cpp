/*
 * Builds the step table of a short hairstyle from three local stroke guides reused in turn, with
 * one band and one pin offered between the strokes. Eleven add calls give eleven steps, and the
 * two tool uses and finishStep refer to them by number. The result is created on first use and
 * kept for the rest of the run.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 3, the shortest: a stroke down the middle and a band, six strokes on
// the left side, one down the right and a pin at the top.
namespace hairstyles {
namespace {

// The values are given by position: arrow number, arrow placement, start, middle, end, strip. The
// stroke climbs from y 356.26 to 534.96, with arrow and strip turned opposite ways.
const StrokeGuide kUp{2,
                      {{286.16f, 447.02f}, -90},
                      {301.14f, 356.26f},
                      {261.2f, 439.12f},
                      {293.15f, 534.96f},
                      {{284.16f, 433.13f}, 90, kWideStrip}};
const StrokeGuide kSlant{2,
                         {{286.16f, 497.02f}, 30},
                         {198.3f, 526.98f},
                         {292.15f, 515.99f},
                         {356.05f, 447.11f},
                         {{291.18f, 484.05f}, 30, kWideStrip}};
// Shares its arrow point with kSlant but is turned by 50 instead of 30: it drops about 139 over
// 112 in x, where kSlant drops about 80 over 158.
const StrokeGuide kSteep{2,
                         {{286.16f, 497.02f}, 50},
                         {219.27f, 556.93f},
                         {301.14f, 514},
                         {331.09f, 418.15f},
                         {{291.15f, 493.03f}, 50, kWideStrip}};

HairDesignData makeDesign3() {
  HairDesignData d;
  d.number = 3;
  d.screenName = "Brindlemoor : HairDesign3";
  d.hairFormat = "Hair_Design3_%d.png";
  d.particleGlobal = &P3ParObj;
  d.hintGlobal = &P3HintObj;
  d.popupGlobal = &WD_Obj10_3;
  d.bodyPosition = {384, 487.98f};
  d.bodyScaleX = 0.97f;
  d.hairPosition = {387.99f, 560.92f};
  d.arrows = 3;
  d.dots = 3;
  setComb(d, kCombMiddleLow);
  d.traceBound = 19;
  d.finishStep = 11;

  add(d, stroke(kDownMiddle, false));
  add(d, offerTool(0));
  // Steps 3 to 8 work the left side with the three guides. The stroke down the right is 9 and the
  // pin offer 10, so the pin's use leads to 11.
  add(d, stroke(kUp));
  add(d, stroke(kSlant));
  add(d, stroke(kSteep));
  add(d, stroke(kUp));
  add(d, stroke(kSlant));
  add(d, stroke(kUp));
  add(d, stroke(kDownRight));
  add(d, offerTool(1));
  add(d, finish());
  showOwnPictures(d);
  setPictures(d, 11, {11, 10});

  d.tools = {{"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.ghosts = {{{386, 602.85f}}};
  // Each tool is offered once, so neither use needs a counterIs to choose between steps.
  d.uses = {
      {.id = 1,
       .tool = 0,
       .targetPoint = {384, 508.01f},
       .hintPoint = {384, 508.01f},
       .nextStep = 3},
      {.id = 2,
       .tool = 1,
       .targetPoint = {386, 602.85f},
       .hintPoint = {386, 602.85f},
       .ghost = 0,
       .nextStep = 11},
  };
  d.sceneOrder = {{ItemKind::Tool, 0}, {ItemKind::Tool, 1}, {ItemKind::Ghost, 0},
                  {ItemKind::Plate},   {ItemKind::Brush},   {ItemKind::Trail}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign3Data() {
  // A function-local static is initialized once, even with concurrent first calls, so the returned
  // reference stays valid and refers to the same table each time.
  static const HairDesignData data = makeDesign3();
  return data;
}

}  // namespace hairstyles
