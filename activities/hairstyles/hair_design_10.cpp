/*
 * Builds the step table of a hairstyle that leans on repeated strokes: a stroke added with a count
 * takes that many step numbers, so the number of add calls is smaller than the number of steps.
 * Tool uses and picture lists point into that numbering, and the last add has to land on
 * finishStep. A single const table, made on first request, serves every caller.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 10: a stroke down the middle tied with a band, slants over the
// middle, the left and the right, and two pins above the band. The band,
// dropped short, goes back a little left of where it was offered.
namespace hairstyles {
namespace {

HairDesignData makeDesign10() {
  HairDesignData d;
  d.number = 10;
  d.screenName = "Brindlemoor : HairDesign10";
  d.hairFormat = "Hair_Design10_%d.png";
  d.particleGlobal = &P10ParObj;
  d.hintGlobal = &P10HintObj;
  d.popupGlobal = &WD_Obj10_10;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {379.01f, 478.06f};
  d.arrows = 4;
  d.dots = 3;
  setComb(d, kCombMiddleLow);
  d.traceBound = 19;
  d.finishStep = 20;

  const StrokeGuide down = kDownMiddle;
  const StrokeGuide middle = kTwist;
  // The side twists share one height and lie 400 apart in x, at 204.97 and 604.97.
  const StrokeGuide left = twistAt({204.97f, 502.98f});
  const StrokeGuide right = twistAt({604.97f, 502.98f});
  const StrokeGuide lowLeft{.arrow = 2,
                            .arrowAt = {{236.16f, 397.02f}, 0, kMirrored},
                            .start = {318.03f, 390.87f},
                            .middle = {214.2f, 424.81f},
                            .end = {133.33f, 371.9f},
                            .strip = {{231.17f, 384.9f}, 0, kNarrowStrip}};
  add(d, stroke(down, false));
  add(d, offerTool(2));
  // The count of 2 makes this steps 3 and 4. With the band offered at step 2, its use leads to 3,
  // the first of the pair.
  add(d, stroke(middle), 2);
  add(d, stroke(down, kTwistStrip));
  add(d, stroke(lowLeft));
  add(d, stroke(middle));
  add(d, stroke(lowLeft));
  // Three steps, 9 to 11. The slant after them is 12 and the pin offer 13, which is why the first
  // pin's use leads to 14.
  add(d, stroke(left), 3);
  add(d, stroke(kHighLeft, kNarrowStrip));
  add(d, offerTool(0));
  // The lowLeft guide moved by 320 in x and 50 in y: its start (318.03, 390.87) becomes (638.03,
  // 440.87). The stroke still runs right to left, so the arrow stays mirrored.
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{556.16f, 447.02f}, 0, kMirrored},
                            .start = {638.03f, 440.87f},
                            .middle = {534.2f, 474.81f},
                            .end = {453.33f, 421.9f},
                            .strip = {{551.17f, 434.9f}, 0, kNarrowStrip}}));
  add(d, stroke(right), 3);
  add(d, stroke(kHighRight, kNarrowStrip));
  add(d, offerTool(1, false));
  add(d, finish());
  showOwnPictures(d);
  setPictures(d, 14, {14, 13});
  setPictures(d, 18, {18, 17});
  setPictures(d, 19, {19, 18});
  // Step 20 lists 18 beside its own picture, not 19, so the picture of the step just before is
  // left out.
  setPictures(d, 20, {20, 18});

  d.tools = {{"HS_Pin1.png"}, {"HS_Pin1.png"}, {"HS_Rubber.png", kPlateSpot, {148.39f, 415.16f}}};
  d.ghosts = {{{453.88f, 609.84f}}, {{305.13f, 605.85f}}};
  // The order here follows the tool indices, not the order of play: the band, tool 2, is used
  // first, at step 2, and the pins follow at 13 and 19.
  d.uses = {
      {.id = 1,
       .tool = 0,
       .targetPoint = {453.88f, 609.84f},
       .hintPoint = {453.88f, 609.84f},
       .ghost = 0,
       .nextStep = 14},
      {.id = 2,
       .tool = 1,
       .targetPoint = {305.13f, 605.85f},
       .hintPoint = {305.13f, 605.85f},
       .ghost = 1,
       .nextStep = 20},
      {.id = 3,
       .tool = 2,
       .counterIs = 2,
       .targetPoint = {383, 524.98f},
       .hintPoint = {383, 524.98f},
       .nextStep = 3},
  };
  d.sceneOrder = {{ItemKind::Tool, 0},  {ItemKind::Tool, 1},  {ItemKind::Tool, 2},
                  {ItemKind::Ghost, 0}, {ItemKind::Ghost, 1}, {ItemKind::Plate},
                  {ItemKind::Brush},    {ItemKind::Trail}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign10Data() {
  static const HairDesignData data = makeDesign10();
  return data;
}

}  // namespace hairstyles
