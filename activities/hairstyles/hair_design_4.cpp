#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 4: a slant at the upper right and a band high in the middle, strokes
// to and fro low across the hair, short twists, right-to-left strokes moving
// left, slants at the upper left, strokes along the top, and a pin there.
namespace hairstyles {
namespace {

constexpr Vec2 kTurned{-1, -1};

// Steps 11 to 16: one right-to-left guide, the dots moved by `dots` and the
// arrow and the strip by `arrow` from where step 11 has them.
StrokeGuide leftward(float dots, float arrow) {
  return guide(2, {{506.16f - arrow, 547.02f}, 0, kTurned}, {601.64f - dots, 565.91f},
               {522.77f - dots, 525.98f}, {418.94f - dots, 559.92f},
               {{501.17f - arrow, 534.9f}, 0, kNarrowStrip});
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
  d.finishStep = 22;

  const StrokeGuide upperLeft =
      guide(1, {{177.34f, 640.79f}, 40, kUpsideDown}, {254.21f, 571.9f}, {186.32f, 633.8f},
            {103.46f, 703.69f}, {{177.34f, 640.79f}, 40, kNarrowStrip});
  const StrokeGuide top = guide(2, {{166.36f, 802.52f}}, {78.5f, 789.54f}, {153.38f, 828.48f},
                                {260.2f, 789.54f}, {{150.38f, 802.52f}, 0, kNarrowStrip});
  d.steps = {
      stroke(kSlantFromTop, false),
      offerTool(0),
      stroke(kAcrossLow),
      stroke(guide(2, {{310.12f, 371.23f}, 0, kUpsideDown}, {226.26f, 384.21f}, {320.1f, 354.26f},
                   {412.95f, 380.22f}, {{305.13f, 378.22f}, 0, kWideStrip})),
      stroke(kTwist),
      stroke(kTwist),
      stroke(kTwist),
      stroke(guide(2, {{281.17f, 505.01f}, -90, kUpsideDown}, {292.15f, 413.16f},
                   {255.21f, 502.02f}, {295.15f, 590.87f},
                   {{281.17f, 505.01f}, -90, kNarrowStrip})),
      stroke(moved(kTwist, {-100, 100})),
      stroke(moved(kTwist, {-50, 150})),
      stroke(leftward(0, 0)),
      stroke(leftward(100, 100)),
      stroke(leftward(150, 150)),
      stroke(leftward(200, 200)),
      stroke(leftward(250, 250)),
      stroke(leftward(300, 290)),
      stroke(upperLeft),
      stroke(upperLeft),
      stroke(top, false),
      stroke(moved(top, {150, 0})),
      offerTool(1),
      finish(),
  };
  showOwnPictures(d);
  setPictures(d, 22, {22, 21});

  d.tools = {{"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.ghosts = {{{459.87f, 866.42f}}};
  d.uses = {
      {1, 0, 0, -1, {379.01f, 681.72f}, {379.01f, 681.72f}, -1, 3},
      {2, 1, 0, -1, {459.87f, 866.42f}, {459.87f, 866.42f}, 0, 22},
  };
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
