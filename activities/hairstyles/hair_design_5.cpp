#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 5: one twisting guide traced again and again, the same rubber band
// tied three times, lower to higher.
namespace hairstyles {
namespace {

constexpr Vec2 kTwistStrip{0.5f, 8};

const StrokeGuide kDown{1,
                        {{386.16f, 497.02f}, -90},
                        {381.17f, 580.89f},
                        {380.17f, 503.01f},
                        {383.17f, 405.18f},
                        {{382.17f, 509}, -90}};
const StrokeGuide kTwist{4,
                         {{404.97f, 522.98f}, 0, {1, -1}},
                         {448.89f, 491.03f},
                         {357.04f, 514},
                         {423.93f, 565.91f},
                         {{404.97f, 518.99f}, 30, kTwistStrip}};

StrokeGuide lowered(StrokeGuide g, float by) {
  g.arrowAt.position.y -= by;
  g.start.y -= by;
  g.middle.y -= by;
  g.end.y -= by;
  g.strip.position.y -= by;
  return g;
}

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
  d.comb = {{393.15f, 698.66f}, 25};
  d.combGlide = {385.16f, 263.41f};
  d.traceBound = 39;
  d.finishStep = 21;

  auto strokes = [&d](const StrokeGuide& g, int count, Vec2 strip = kTwistStrip) {
    for (int i = 0; i < count; ++i) d.steps.push_back(stroke(g, strip));
  };
  d.steps.push_back(stroke(kDown, false));         // 1
  d.steps.push_back(offerTool(0));                 // 2
  d.steps.push_back(stroke(lowered(kTwist, 40)));  // 3
  strokes(kTwist, 4);                              // 4 to 7
  strokes(kDown, 2);                               // 8, 9
  d.steps.push_back(offerTool(0));                 // 10
  strokes(kTwist, 8);                              // 11 to 18
  d.steps.push_back(stroke(kTwist, false));        // 19
  d.steps.push_back(offerTool(0));                 // 20
  d.steps.push_back(finish());                     // 21
  showOwnPictures(d);

  d.tools = {{"HS_Rubber.png"}};
  d.uses = {
      {1, 0, 2, -1, {381, 592.87f}, {381, 592.87f}, -1, 3},
      {2, 0, 10, -1, {375.01f, 484.05f}, {375.01f, 484.05f}, -1, 11},
      {3, 0, 20, -1, {369.02f, 213.49f}, {369.02f, 213.49f}, -1, 21},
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
