/*
 * Builds a short table with two pins, each offered at one step and each with its own ghost. The
 * strokes come in two runs on a shared guide, with a pin after each run, and the second pin leads
 * straight to the finish.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 9: two strokes down the middle, slants on one guide, two pins. Its
// picker button goes the long way, through the loading screen and the
// level's story.
namespace hairstyles {
namespace {

HairDesignData makeDesign9() {
  HairDesignData d;
  d.number = 9;
  d.screenName = "Brindlemoor : HairDesign9";
  d.hairFormat = "Hair_Design9_%d.png";
  d.particleGlobal = &P9ParObj;
  d.hintGlobal = &P9HintObj;
  d.popupGlobal = &WD_Obj10_9;
  d.bodyPosition = {384, 490.98f};
  d.bodyScaleX = 0.97f;
  d.hairPosition = {385, 579.93f};
  d.arrows = 4;
  d.dots = 4;
  setComb(d, kCombDownMiddle);
  d.traceBound = 19;
  d.finishStep = 16;
  // Read only by the picker button, in onBackToPicker; the device's back key goes to the picker
  // directly for this design too.
  d.pickerTarget = PickerTarget::Loading;

  add(d, stroke(kDownMiddle, false));  // 1
  add(d, stroke(kDownMiddle));         // 2
  add(d, stroke(kTwist), 8);           // 3 to 10
  add(d, offerTool(0));                // 11
  add(d, stroke(kTwist), 3);           // 12 to 14
  add(d, offerTool(1));                // 15
  add(d, finish());                    // 16
  showOwnPictures(d);
  // After each pin the hair keeps the picture of the step that offered it: step 12 ends on picture
  // 11 and step 16 on 15, since the last picture set wins.
  setPictures(d, 12, {12, 11});
  setPictures(d, 16, {16, 15});

  d.tools = {{"HS_Pin1.png"}, {"HS_Pin1.png"}};
  d.ghosts = {{{406.96f, 765.58f}}, {{314.11f, 605.85f}}};
  // Neither use sets counterIs, because each pin has its own sprite and a single offering step.
  d.uses = {
      {.id = 1,
       .tool = 0,
       .targetPoint = {406.96f, 765.58f},
       .hintPoint = {406.96f, 765.58f},
       .ghost = 0,
       .nextStep = 12,
       .onlyOpaque = true},
      {.id = 2,
       .tool = 1,
       .targetPoint = {314.11f, 605.85f},
       .hintPoint = {314.11f, 605.85f},
       .ghost = 1,
       .nextStep = 16,
       .onlyOpaque = true},
  };
  d.sceneOrder = {{ItemKind::Tool, 0},  {ItemKind::Tool, 1}, {ItemKind::Ghost, 0},
                  {ItemKind::Ghost, 1}, {ItemKind::Plate},   {ItemKind::Brush},
                  {ItemKind::Trail}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign9Data() {
  static const HairDesignData data = makeDesign9();
  return data;
}

}  // namespace hairstyles
