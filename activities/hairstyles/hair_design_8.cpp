#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 8: one rubber band, then 32 strokes on seven guides that come back
// again and again: the vertical V, the slant D0 and its three copies, and a
// stroke low on either side.
namespace hairstyles {
namespace {

constexpr Vec2 kSlantStrip{0.5f, 8};
constexpr Vec2 kSideStrip{0.5f, 5};

StrokeGuide moved(StrokeGuide g, Vec2 by) {
  g.arrowAt.position += by;
  g.start += by;
  g.middle += by;
  g.end += by;
  g.strip.position += by;
  return g;
}

const StrokeGuide kV{1,
                     {{386.16f, 497.02f}, -90},
                     {381.17f, 580.89f},
                     {380.17f, 503.01f},
                     {383.17f, 405.18f},
                     {{382.17f, 509.0f}, -90}};
const StrokeGuide kD0{4,
                      {{404.97f, 522.98f}, 0, {1, -1}},
                      {448.89f, 491.03f},
                      {357.04f, 514.0f},
                      {423.93f, 565.91f},
                      {{404.97f, 518.99f}, 30, kSlantStrip}};
const StrokeGuide kHL{2,
                      {{241.07f, 397.02f}, 0, {-1, 1}},
                      {338.91f, 371.23f},
                      {261.04f, 418.15f},
                      {150.22f, 384.21f},
                      {{249.06f, 392.2f}, 0, kSideStrip}};
const StrokeGuide kHR{2,
                      {{541.07f, 397.02f}},
                      {450.22f, 384.21f},
                      {561.04f, 418.15f},
                      {638.91f, 371.23f},
                      {{549.06f, 392.2f}, 0, kSideStrip}};

HairDesignData makeDesign8() {
  const StrokeGuide d1 = moved(kD0, {-100, -50});
  const StrokeGuide d2 = moved(kD0, {0, -50});
  const StrokeGuide d3 = moved(kD0, {100, -50});

  HairDesignData d;
  d.number = 8;
  d.screenName = "Brindlemoor : HairDesign8";
  d.hairFormat = "Hair_Design8_%d.png";
  d.particleGlobal = &P8ParObj;
  d.hintGlobal = &P8HintObj;
  d.popupGlobal = &WD_Obj10_8;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {379.01f, 478.06f};
  d.arrows = 4;
  d.dots = 4;
  d.comb = {{393.15f, 698.66f}, 25};
  d.combGlide = {383.17f, 405.18f};
  d.traceBound = 39;
  d.finishStep = 34;
  d.release = ReleaseRule::Keep;

  auto strokes = [&d](const StrokeGuide& g, int count, Vec2 strip = kSlantStrip) {
    for (int i = 0; i < count; ++i) d.steps.push_back(stroke(g, strip));
  };
  d.steps.push_back(stroke(kV, {1, 1}, false));  // 1
  d.steps.push_back(offerTool(0));               // 2
  strokes(kD0, 2);                               // 3, 4
  strokes(kV, 2);                                // 5, 6
  strokes(kHL, 1, kSideStrip);                   // 7
  strokes(d1, 5);                                // 8 to 12
  strokes(kV, 1);                                // 13
  strokes(d2, 5);                                // 14 to 18
  d.steps.push_back(stroke(kHR, false));         // 19
  strokes(d3, 5);                                // 20 to 24
  strokes(d2, 5);                                // 25 to 29
  strokes(kV, 4);                                // 30 to 33
  d.steps.push_back(finish());                   // 34
  showOwnPictures(d);

  d.tools = {{"HS_Rubber.png"}};
  d.uses = {{1, 0, 2, -1, {383, 524.98f}, {383, 524.98f}, -1, 3}};
  d.sceneOrder = {{ItemKind::Tool, 0}, {ItemKind::Brush}, {ItemKind::Trail}, {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign8Data() {
  static const HairDesignData data = makeDesign8();
  return data;
}

}  // namespace hairstyles
