#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 7, the longest: a band, twists on the left, middle and right, the
// first pin three times and a second pin at the end. Only a touch start puts
// its reminder voice off.
namespace hairstyles {
namespace {

constexpr Vec2 kTwistStrip{0.5f, 8};
constexpr Vec2 kNarrowStrip{0.5f, 5};
constexpr Vec2 kMirrored{-1, 1};

StrokeGuide guide(int arrow, Placement arrowAt, Vec2 start, Vec2 middle, Vec2 end,
                  Placement strip) {
  return {arrow, arrowAt, start, middle, end, strip};
}

// The twist of arrow 4, placed with its arrow at `at`.
StrokeGuide twistAt(Vec2 at) {
  const Vec2 by = at - Vec2{404.97f, 522.98f};
  return guide(4, {at, 0, {1, -1}}, Vec2{448.89f, 491.03f} + by, Vec2{357.04f, 514} + by,
               Vec2{423.93f, 565.91f} + by, {Vec2{404.97f, 518.99f} + by, 30, kTwistStrip});
}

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
  d.comb = {{400.97f, 762.59f}, -20};
  d.combGlide = {569.69f, 574.9f};
  d.traceBound = 39;
  d.finishStep = 34;
  d.idle = IdleRule::StartOnly;

  const StrokeGuide slant =
      guide(1, {{513.79f, 643.78f}, -130}, {447.89f, 720.66f}, {499.81f, 655.76f},
            {569.69f, 574.9f}, {{513.79f, 643.78f}, -130});
  const StrokeGuide left = twistAt({204.97f, 572.98f});
  const StrokeGuide right = twistAt({604.97f, 572.98f});
  const StrokeGuide middle = twistAt({304.97f, 472.98f});
  const StrokeGuide rightMiddle = twistAt({504.97f, 572.98f});
  const StrokeGuide upward =
      guide(1, {{322.1f, 319.32f}, -40, kMirrored}, {239.24f, 249.43f}, {321.1f, 319.32f},
            {393.98f, 387.2f}, {{322.1f, 319.32f}, -40, kNarrowStrip});
  auto strokes = [&d](const StrokeGuide& g, int count) {
    for (int i = 0; i < count; ++i) d.steps.push_back(stroke(g));
  };

  d.steps.push_back(stroke(slant, false));  // 1
  d.steps.push_back(offerTool(2));          // 2
  d.steps.push_back(
      stroke(guide(2, {{286.16f, 547.02f}, 0, kMirrored}, {368.03f, 540.87f}, {264.2f, 574.81f},
                   {183.33f, 521.9f}, {{281.17f, 534.9f}, 0, {1, 5}})));  // 3
  d.steps.push_back(
      stroke(guide(2, {{236.16f, 547.02f}, 0, kMirrored}, {318.03f, 540.87f}, {214.2f, 574.81f},
                   {133.33f, 521.9f}, {{231.17f, 534.9f}, 0, {1, 5}})));  // 4
  strokes(left, 4);                                                       // 5 to 8
  d.steps.push_back(offerTool(0));                                        // 9
  d.steps.push_back(stroke(slant, kTwistStrip));                          // 10
  d.steps.push_back(
      stroke(guide(2, {{506.16f, 547.02f}, 0, kMirrored}, {588.03f, 540.87f}, {484.2f, 574.81f},
                   {403.33f, 521.9f}, {{501.17f, 534.9f}, 0, kNarrowStrip})));  // 11
  strokes(right, 4);                                                            // 12 to 15
  d.steps.push_back(offerTool(0));                                              // 16
  d.steps.push_back(
      stroke(guide(1, {{386.16f, 497.02f}, -90}, {381.17f, 580.89f}, {380.17f, 503.01f},
                   {383.17f, 405.18f}, {{382.17f, 509}, -90, kTwistStrip})));  // 17
  d.steps.push_back(
      stroke(guide(1, {{322.1f, 319.32f}, -40}, {393.98f, 387.2f}, {321.1f, 319.32f},
                   {239.24f, 249.43f}, {{322.1f, 319.32f}, -40, kNarrowStrip})));  // 18
  d.steps.push_back(stroke(middle, false));                                        // 19
  strokes(middle, 4);                                                              // 20 to 23
  d.steps.push_back(
      stroke(guide(1, {{422.1f, 319.32f}, -40, kMirrored}, {339.24f, 249.43f}, {421.1f, 319.32f},
                   {493.98f, 387.2f}, {{422.1f, 319.32f}, -40, kNarrowStrip})));  // 24
  strokes(rightMiddle, 5);                                                        // 25 to 29
  d.steps.push_back(stroke(upward));                                              // 30
  d.steps.push_back(offerTool(0));                                                // 31
  d.steps.push_back(
      stroke(guide(1, {{461.07f, 247.02f}, 40, {1, -1}}, {530.76f, 184.54f}, {455.88f, 246.44f},
                   {382, 315.32f}, {{461.07f, 247.02f}, 40, kNarrowStrip})));  // 32
  d.steps.push_back(offerTool(1));                                             // 33
  d.steps.push_back(finish());                                                 // 34
  showOwnPictures(d);
  setPictures(d, 32, {32, 31});
  setPictures(d, 33, {33, 32});
  setPictures(d, 34, {34, 32});

  d.tools = {{"HS_Pin1.png"}, {"HS_Pin1.png"}, {"HS_Rubber.png"}};
  d.ghosts = {{{510.79f, 815.5f}}, {{249.22f, 794.54f}}};
  d.uses = {
      {4, 0, 9, -1, {395.98f, 565.91f}, {395.98f, 565.91f}, -1, 10},
      {5, 0, 16, -1, {395.98f, 565.91f}, {395.98f, 565.91f}, -1, 17},
      {1, 0, 31, -1, {510.79f, 815.5f}, {510.79f, 815.5f}, 0, 32},
      {2, 1, 0, -1, {249.22f, 794.54f}, {249.22f, 794.54f}, 1, 34},
      {3, 2, 2, -1, {387.99f, 584.88f}, {387.99f, 584.88f}, -1, 3},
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
