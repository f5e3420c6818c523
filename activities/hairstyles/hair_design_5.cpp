/*
 * Builds a table in which a single tool sprite serves three separate steps. The strokes between
 * those steps repeat a few shared guides, with a count giving the number of steps each adds. The
 * step numbers in the margin matter, because the uses below name them as the step a pick is valid
 * at and the step it leads to.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 5: one twisting guide traced again and again, the same rubber band
// tied three times, lower to higher.
namespace hairstyles {
namespace {

HairDesignData makeDesign5() {
  HairDesignData d;
  d.number = 5;
  d.screenName = "Brindlemoor : HairDesign5";
  d.hairFormat = "Hair_Design5_%d.png";
  d.particleGlobal = &P5ParObj;
  d.hintGlobal = &P5HintObj;
  d.popupGlobal = &WD_Obj10_5;
  d.bodyPosition = {384, 490.98f};
  d.bodyScaleX = 0.97f;
  d.hairPosition = {379.01f, 557.92f};
  d.arrows = 4;
  d.dots = 4;
  setComb(d, kCombMiddleLow);
  d.traceBound = 39;
  d.finishStep = 21;

  add(d, stroke(kDownMiddle, false));           // 1
  add(d, offerTool(0));                         // 2
  add(d, stroke(moved(kTwist, {0, -40})));      // 3
  add(d, stroke(kTwist), 4);                    // 4 to 7
  // Same guide as step 1, but with the strip scaled as for the twists that surround it.
  add(d, stroke(kDownMiddle, kTwistStrip), 2);  // 8, 9
  add(d, offerTool(0));                         // 10
  add(d, stroke(kTwist), 8);                    // 11 to 18
  add(d, stroke(kTwist, false));                // 19
  add(d, offerTool(0));                         // 20
  add(d, finish());                             // 21
  showOwnPictures(d);

  d.tools = {{"HS_Rubber.png"}};
  // All three uses name tool 0, so only counterIs tells them apart: a pick at step 10 matches the
  // second use and leads to 11. Each value must stay the number of an offerTool step above.
  d.uses = {
      {.id = 1,
       .tool = 0,
       .counterIs = 2,
       .targetPoint = {381, 592.87f},
       .hintPoint = {381, 592.87f},
       .nextStep = 3},
      {.id = 2,
       .tool = 0,
       .counterIs = 10,
       .targetPoint = {375.01f, 484.05f},
       .hintPoint = {375.01f, 484.05f},
       .nextStep = 11},
      {.id = 3,
       .tool = 0,
       .counterIs = 20,
       .targetPoint = {369.02f, 213.49f},
       .hintPoint = {369.02f, 213.49f},
       .nextStep = 21},
  };
  d.sceneOrder = {{ItemKind::Tool, 0}, {ItemKind::Brush}, {ItemKind::Trail}, {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign5Data() {
  static const HairDesignData data = makeDesign5();
  return data;
}

}  // namespace hairstyles
