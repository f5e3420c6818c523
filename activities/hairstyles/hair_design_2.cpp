/*
 * Builds the step table of a hairstyle with two banded sides, a banded middle and three pins. One
 * pin entry in the tool list serves three separate offers, so the current step number decides
 * which use applies. Each use carries the number of the step that follows it, and these numbers
 * have to match the order of the add calls up to finishStep. The table is constructed once and
 * handed out as a const reference.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 2: both sides combed and banded low, three strokes down and up the
// middle with a band between them, then three pins, each after a slant.
namespace hairstyles {
namespace {

HairDesignData makeDesign2() {
  HairDesignData d;
  d.number = 2;
  d.screenName = "Brindlemoor : HairDesign2";
  d.hairFormat = "Hair_Design2_%d.png";
  d.particleGlobal = &P2ParObj;
  d.hintGlobal = &P2HintObj;
  d.popupGlobal = &WD_Obj10_2;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {379.01f, 478.06f};
  d.arrows = 3;
  d.dots = 3;
  setComb(d, kCombLeftLow);
  d.traceBound = 39;
  d.finishStep = 27;

  // The shared middle guide with the wide strip in place of its own; both downward strokes, steps
  // 17 and 19, use this one copy.
  const StrokeGuide down = withStrip(kDownMiddle, kWideStrip);
  add(d, stroke(kDownLeft, false));  // 1 to 7: the left side
  addSideRows(d, false);
  // Closes the left side as step 7, so the offer of the first band falls on 8 and its use can lead
  // to 9.
  add(d, stroke(leftRow({236.16f, 347.02f}, {-50, -250})));
  add(d, offerTool(0));  // 8
  addSideRows(d, true);  // 9 to 15: the right side
  add(d, offerTool(1));  // 16
  add(d, stroke(down));  // 17 to 21: down and up the middle, a band between
  add(d, offerTool(2));
  add(d, stroke(down, false));
  // Upward stroke: y grows from 405.18 at the start to 580.89 at the end. The arrow is turned by
  // 90 and the strip by -90.
  add(d, stroke(StrokeGuide{.arrow = 1,
                            .arrowAt = {{386.16f, 497.02f}, 90},
                            .start = {383.17f, 405.18f},
                            .middle = {380.17f, 503.01f},
                            .end = {381.17f, 580.89f},
                            .strip = {{382.17f, 509}, -90, kWideStrip}}));
  // The stroke before it raised by 100 throughout, arrow and strip included: the start moves from
  // 405.18 to 505.18 and the end from 580.89 to 680.89. The x values stay the same, so a change to
  // one of the two strokes usually belongs in both.
  add(d, stroke(StrokeGuide{.arrow = 1,
                            .arrowAt = {{386.16f, 597.02f}, 90},
                            .start = {383.17f, 505.18f},
                            .middle = {380.17f, 603.01f},
                            .end = {381.17f, 680.89f},
                            .strip = {{382.17f, 609}, -90, kWideStrip}}));
  add(d, offerTool(3));  // 22 to 26: three pins, a slant between each two
  add(d, stroke(kHighRight));
  add(d, offerTool(3));
  add(d, stroke(kHighLeft));
  add(d, offerTool(3));
  add(d, finish());  // 27
  showOwnPictures(d);
  // From here on the lists pair a step's own picture with an earlier one. Steps 24 and 25 both
  // keep 23, and steps 26 and 27 both keep 24.
  setPictures(d, 23, {23, 22});
  setPictures(d, 24, {24, 23});
  setPictures(d, 25, {25, 23});
  setPictures(d, 26, {26, 24});
  setPictures(d, 27, {27, 24});

  d.tools = {{"HS_Rubber.png"}, {"HS_Rubber.png"}, {"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.targets = {{"HS_Rubber.png", {173.35f, 212.49f}}, {"HS_Rubber.png", {567.7f, 253.42f}}};
  // The ghosts are not in the order of use: the first pin offered takes ghost 2, then come 0 and
  // 1. Each position equals the targetPoint of the use that names it, so the two have to be
  // changed together.
  d.ghosts = {{{231.25f, 658.76f}, -30}, {{545.73f, 658.76f}, 30}, {{424.93f, 639.79f}, 30}};
  // The ids do not follow the order of play either: 6 comes before 4 and 5. For tool 3 the step in
  // counterIs selects the use: 22 leads to 23, 24 to 25 and 26 to 27, each skipping over the offer
  // itself to the next slant or the finish.
  d.uses = {
      {.id = 1, .tool = 0, .targetSprite = 0, .hintPoint = {173.35f, 212.49f}, .nextStep = 9},
      {.id = 2, .tool = 1, .targetSprite = 1, .hintPoint = {567.7f, 253.42f}, .nextStep = 17},
      {.id = 3,
       .tool = 2,
       .targetPoint = {383, 444.11f},
       .hintPoint = {383, 444.11f},
       .nextStep = 19},
      {.id = 6,
       .tool = 3,
       .counterIs = 22,
       .targetPoint = {424.93f, 639.79f},
       .hintPoint = {424.93f, 639.79f},
       .ghost = 2,
       .nextStep = 23},
      {.id = 4,
       .tool = 3,
       .counterIs = 24,
       .targetPoint = {231.25f, 658.76f},
       .hintPoint = {231.25f, 658.76f},
       .ghost = 0,
       .nextStep = 25},
      {.id = 5,
       .tool = 3,
       .counterIs = 26,
       .targetPoint = {545.73f, 658.76f},
       .hintPoint = {545.73f, 658.76f},
       .ghost = 1,
       .nextStep = 27},
  };
  // The numbers are positions in the tools, ghosts and targets lists above. Each entry of those
  // lists appears here once, so a new one needs its own place in this order.
  d.sceneOrder = {{ItemKind::Tool, 0},  {ItemKind::Tool, 1},   {ItemKind::Tool, 2},
                  {ItemKind::Tool, 3},  {ItemKind::Ghost, 0},  {ItemKind::Ghost, 1},
                  {ItemKind::Ghost, 2}, {ItemKind::Target, 0}, {ItemKind::Target, 1},
                  {ItemKind::Brush},    {ItemKind::Trail},     {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign2Data() {
  static const HairDesignData data = makeDesign2();
  return data;
}

}  // namespace hairstyles
