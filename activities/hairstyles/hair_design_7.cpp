/*
 * Builds the table with the most steps, 34, and three tool sprites, one of which is offered at
 * three different steps. Strokes are appended in playing order, mixing shared guides, shifted
 * copies and guides written out in place. The picture overrides and the uses then refer to steps
 * by number, so a stroke added or removed in the middle means renumbering everything behind it.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 7, the longest: a band, twists on the left, middle and right, the
// first pin three times and a second pin at the end. Only a touch start puts
// its reminder voice off.
namespace hairstyles {
namespace {

HairDesignData makeDesign7() {
  HairDesignData d;
  d.number = 7;
  d.screenName = "Brindlemoor : HairDesign7";
  d.hairFormat = "Hair_Design7_%d.png";
  d.particleGlobal = &P7ParObj;
  d.hintGlobal = &P7HintObj;
  d.popupGlobal = &WD_Obj10_7;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {378.01f, 510.03f};
  d.arrows = 4;
  d.dots = 4;
  setComb(d, kCombSlantFromTop);
  d.traceBound = 39;
  d.finishStep = 34;
  d.idle = IdleRule::StartOnly;

  // Kept in a local because steps 19 and 20 to 23 trace the same guide but build their steps with
  // different arguments.
  const StrokeGuide middle = twistAt({304.97f, 472.98f});
  add(d, stroke(kSlantFromTop, false));  // 1
  add(d, offerTool(2));                  // 2
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{286.16f, 547.02f}, 0, kMirrored},
                            .start = {368.03f, 540.87f},
                            .middle = {264.2f, 574.81f},
                            .end = {183.33f, 521.9f},
                            .strip = {{281.17f, 534.9f}, 0, kWideStrip}}));
  // Step 4 is step 3 moved 50 to the left: the start dot goes from x 368.03 to 318.03, and the
  // arrow, the other dots and the strip follow by the same amount.
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{236.16f, 547.02f}, 0, kMirrored},
                            .start = {318.03f, 540.87f},
                            .middle = {214.2f, 574.81f},
                            .end = {133.33f, 521.9f},
                            .strip = {{231.17f, 534.9f}, 0, kWideStrip}}));
  add(d, stroke(twistAt({204.97f, 572.98f})), 4);  // 5 to 8: the left
  add(d, offerTool(0));                            // 9
  add(d, stroke(kSlantFromTop, kTwistStrip));      // 10
  // Step 11 is the guide of step 3 moved 220 to the right, from x 368.03 to 588.03 at the start
  // dot, with the narrow strip in place of the wide one.
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{506.16f, 547.02f}, 0, kMirrored},
                            .start = {588.03f, 540.87f},
                            .middle = {484.2f, 574.81f},
                            .end = {403.33f, 521.9f},
                            .strip = {{501.17f, 534.9f}, 0, kNarrowStrip}}));
  add(d, stroke(twistAt({604.97f, 572.98f})), 4);  // 12 to 15: the right
  add(d, offerTool(0));                            // 16
  add(d, stroke(kDownMiddle, kTwistStrip));        // 17
  add(d, stroke(StrokeGuide{.arrow = 1,
                            .arrowAt = {{322.1f, 319.32f}, -40},
                            .start = {393.98f, 387.2f},
                            .middle = {321.1f, 319.32f},
                            .end = {239.24f, 249.43f},
                            .strip = {{322.1f, 319.32f}, -40, kNarrowStrip}}));
  add(d, stroke(middle, false));                             // 19
  add(d, stroke(middle), 4);                                 // 20 to 23
  add(d, stroke(moved(kHighLeft, {100, 0}), kNarrowStrip));  // 24
  add(d, stroke(twistAt({504.97f, 572.98f})), 5);            // 25 to 29
  add(d, stroke(kHighLeft, kNarrowStrip));                   // 30
  add(d, offerTool(0));                                      // 31
  add(d, stroke(kHighRight, kNarrowStrip));                  // 32
  add(d, offerTool(1));                                      // 33
  add(d, finish());                                          // 34
  showOwnPictures(d);
  // The last picture of a list is the one that stays, so from here on the hair trails the step
  // number: step 32 ends on picture 31, and steps 33 and 34 both end on 32. The calls must come
  // after showOwnPictures to replace its choice.
  setPictures(d, 32, {32, 31});
  setPictures(d, 33, {33, 32});
  setPictures(d, 34, {34, 32});

  // Tools 0 and 1 share a picture but are separate sprites. Tool 0 is offered at steps 9, 16 and
  // 31, and tool 1 only at step 33.
  d.tools = {{"HS_Pin1.png"}, {"HS_Pin1.png"}, {"HS_Rubber.png"}};
  // Both positions repeat the target points of the uses that reveal them, so a pin appears where
  // it was dropped. Change the two together.
  d.ghosts = {{{510.79f, 815.5f}}, {{249.22f, 794.54f}}};
  // The list order is the order in which picks are tried, and the ids need not follow it. The uses
  // at steps 9 and 16 drop the pin on the same point and reveal no ghost; only the one at 31 does.
  // Tool 1 needs no counterIs because it is offered once.
  d.uses = {
      {.id = 4,
       .tool = 0,
       .counterIs = 9,
       .targetPoint = {395.98f, 565.91f},
       .hintPoint = {395.98f, 565.91f},
       .nextStep = 10},
      {.id = 5,
       .tool = 0,
       .counterIs = 16,
       .targetPoint = {395.98f, 565.91f},
       .hintPoint = {395.98f, 565.91f},
       .nextStep = 17},
      {.id = 1,
       .tool = 0,
       .counterIs = 31,
       .targetPoint = {510.79f, 815.5f},
       .hintPoint = {510.79f, 815.5f},
       .ghost = 0,
       .nextStep = 32},
      {.id = 2,
       .tool = 1,
       .targetPoint = {249.22f, 794.54f},
       .hintPoint = {249.22f, 794.54f},
       .ghost = 1,
       .nextStep = 34},
      {.id = 3,
       .tool = 2,
       .counterIs = 2,
       .targetPoint = {387.99f, 584.88f},
       .hintPoint = {387.99f, 584.88f},
       .nextStep = 3},
  };
  d.sceneOrder = {{ItemKind::Tool, 0},  {ItemKind::Tool, 1},  {ItemKind::Tool, 2},
                  {ItemKind::Ghost, 0}, {ItemKind::Ghost, 1}, {ItemKind::Brush},
                  {ItemKind::Trail},    {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign7Data() {
  static const HairDesignData data = makeDesign7();
  return data;
}

}  // namespace hairstyles
