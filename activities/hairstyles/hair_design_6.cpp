#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 6: a slant at the upper right, a band, twists and strokes down the
// middle with a second band, three strokes low across the hair, one pin. The
// pin's ghost stands 56 points above the point the pin is dropped on, and
// the finish shows the picture of step 21: both are the design's own.
namespace hairstyles {
namespace {

HairDesignData makeDesign6() {
  HairDesignData d;
  d.number = 6;
  d.screenName = "Brindlemoor : HairDesign6";
  d.hairFormat = "Hair_Design6_%d.png";
  d.particleGlobal = &P6ParObj;
  d.hintGlobal = &P6HintObj;
  d.popupGlobal = &WD_Obj10_6;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {385, 515.99f};
  d.arrows = 4;
  d.dots = 4;
  setComb(d, kCombSlantFromTop);
  d.traceBound = 39;
  d.finishStep = 22;

  const HairStep down = stroke(kDownMiddle, kTwistStrip);
  const StrokeGuide across = withStrip(kAcrossLow, kNarrowStrip);
  add(d, stroke(kSlantFromTop, false));  // 1
  add(d, offerTool(1));                  // 2
  add(d, stroke(kTwist), 3);             // 3 to 5
  add(d, down);                          // 6
  add(d, offerTool(1));                  // 7
  add(d, stroke(kTwist), 3);             // 8 to 10
  add(d, down, 2);                       // 11, 12
  add(d, stroke(kTwist), 5);             // 13 to 17
  add(d, stroke(across));                // 18
  add(d, stroke(across, false));         // 19
  add(d, stroke(across));                // 20
  add(d, offerTool(0));                  // 21
  add(d, finish());                      // 22
  showOwnPictures(d);
  setPictures(d, 22, {22, 21});

  d.tools = {{"HS_Pin1.png"}, {"HS_Rubber.png"}};
  d.ghosts = {{{424.93f, 634.8f}}};
  d.uses = {
      {.id = 1,
       .tool = 0,
       .targetPoint = {424.93f, 578.89f},
       .hintPoint = {424.93f, 578.89f},
       .ghost = 0,
       .nextStep = 22},
      {.id = 2,
       .tool = 1,
       .counterIs = 2,
       .targetPoint = {376.01f, 610.84f},
       .hintPoint = {376.01f, 610.84f},
       .nextStep = 3},
      {.id = 3,
       .tool = 1,
       .counterIs = 7,
       .targetPoint = {380.01f, 518.99f},
       .hintPoint = {380.01f, 518.99f},
       .nextStep = 8},
  };
  d.sceneOrder = {{ItemKind::Tool, 0}, {ItemKind::Tool, 1}, {ItemKind::Ghost, 0},
                  {ItemKind::Brush},   {ItemKind::Trail},   {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign6Data() {
  static const HairDesignData data = makeDesign6();
  return data;
}

}  // namespace hairstyles
