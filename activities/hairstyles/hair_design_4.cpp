/*
 * Builds the table for one hairstyle once and hands out the same copy ever after. makeDesign4
 * fills in the node placements first, then appends the steps in playing order, and then adds
 * pictures, tools and drop rules that refer back to those steps by number. Step numbers are simply
 * positions in the list, so adding or removing a stroke shifts the finish step, the picture
 * override and each nextStep that comes after it.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 4: a slant at the upper right and a band high in the middle, strokes
// to and fro low across the hair, short twists, right-to-left strokes moving
// left, slants at the upper left, strokes along the top, and a pin there.
namespace hairstyles {
namespace {

// A scale of -1 on both axes looks like a half turn, so the arrow picture points the other way
// without using the rotation field.
constexpr Vec2 kTurned{-1, -1};

// Steps 11 to 16: one right-to-left guide, the dots moved by `dots` and the
// arrow and the strip by `arrow` from where step 11 has them.
StrokeGuide leftward(float dots, float arrow) {
  // The start dot lies right of the end dot, 601.64 against 418.94, which is what makes the stroke
  // run leftwards. Subtracting the offset moves it further left: with dots at 100 it runs from
  // 501.64 to 318.94.
  return StrokeGuide{.arrow = 2,
                     .arrowAt = {{506.16f - arrow, 547.02f}, 0, kTurned},
                     .start = {601.64f - dots, 565.91f},
                     .middle = {522.77f - dots, 525.98f},
                     .end = {418.94f - dots, 559.92f},
                     .strip = {{501.17f - arrow, 534.9f}, 0, kNarrowStrip}};
}

HairDesignData makeDesign4() {
  HairDesignData d;
  d.number = 4;
  d.screenName = "Brindlemoor : HairDesign4";
  d.hairFormat = "Hair_Design4_%d.png";
  d.particleGlobal = &P4ParObj;
  d.hintGlobal = &P4HintObj;
  d.popupGlobal = &WD_Obj10_4;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {341.07f, 499.02f};
  d.arrows = 4;
  d.dots = 4;
  setComb(d, kCombSlantFromTop);
  d.traceBound = 39;
  // Equals the number of steps appended below, the last being finish(): 1, 2, 3, 4, then 5 to 7,
  // 8, 9, 10, six leftward strokes 11 to 16, 17 and 18, 19, 20, 21 and 22.
  d.finishStep = 22;

  const StrokeGuide upperLeft{.arrow = 1,
                              .arrowAt = {{177.34f, 640.79f}, 40, kUpsideDown},
                              .start = {254.21f, 571.9f},
                              .middle = {186.32f, 633.8f},
                              .end = {103.46f, 703.69f},
                              .strip = {{177.34f, 640.79f}, 40, kNarrowStrip}};
  const StrokeGuide top{.arrow = 2,
                        .arrowAt = {{166.36f, 802.52f}},
                        .start = {78.5f, 789.54f},
                        .middle = {153.38f, 828.48f},
                        .end = {260.2f, 789.54f},
                        .strip = {{150.38f, 802.52f}, 0, kNarrowStrip}};
  add(d, stroke(kSlantFromTop, false));
  add(d, offerTool(0));
  add(d, stroke(kAcrossLow));
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{310.12f, 371.23f}, 0, kUpsideDown},
                            .start = {226.26f, 384.21f},
                            .middle = {320.1f, 354.26f},
                            .end = {412.95f, 380.22f},
                            .strip = {{305.13f, 378.22f}, 0, kWideStrip}}));
  add(d, stroke(kTwist), 3);
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{281.17f, 505.01f}, -90, kUpsideDown},
                            .start = {292.15f, 413.16f},
                            .middle = {255.21f, 502.02f},
                            .end = {295.15f, 590.87f},
                            .strip = {{281.17f, 505.01f}, -90, kNarrowStrip}}));
  add(d, stroke(moved(kTwist, {-100, 100})));
  add(d, stroke(moved(kTwist, {-50, 150})));
  add(d, stroke(leftward(0, 0)));
  add(d, stroke(leftward(100, 100)));
  add(d, stroke(leftward(150, 150)));
  add(d, stroke(leftward(200, 200)));
  add(d, stroke(leftward(250, 250)));
  // The arrow and the strip move 10 less than the dots here, so the arrow stands at x 216.16
  // instead of 206.16.
  add(d, stroke(leftward(300, 290)));
  add(d, stroke(upperLeft), 2);
  add(d, stroke(top, false));
  add(d, stroke(moved(top, {150, 0})));
  add(d, offerTool(1));
  add(d, finish());
  showOwnPictures(d);
  // HairComb sets the listed pictures one after the other, so the last one stays: the finish
  // leaves picture 21 on the head. This has to follow showOwnPictures, which fills in the pictures
  // it replaces.
  setPictures(d, 22, {22, 21});

  d.tools = {{"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.ghosts = {{{459.87f, 866.42f}}};
  d.uses = {
      {.id = 1,
       .tool = 0,
       .targetPoint = {379.01f, 681.72f},
       .hintPoint = {379.01f, 681.72f},
       .nextStep = 3},
      {.id = 2,
       .tool = 1,
       .targetPoint = {459.87f, 866.42f},
       .hintPoint = {459.87f, 866.42f},
       .ghost = 0,
       .nextStep = 22},
  };
  // The plate and the trail share z 0, so the order here decides which covers the other. With the
  // trail made last, strokes draw over the plate.
  d.sceneOrder = {{ItemKind::Tool, 0}, {ItemKind::Tool, 1}, {ItemKind::Ghost, 0},
                  {ItemKind::Plate},   {ItemKind::Brush},   {ItemKind::Trail}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign4Data() {
  static const HairDesignData data = makeDesign4();
  return data;
}

}  // namespace hairstyles
