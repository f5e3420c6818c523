#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 6: a slant at the upper right, a band, twists and strokes down the
// middle with a second band, three strokes low across the hair, one pin. The
// pin's ghost stands 56 points above the point the pin is dropped on, and
// the finish shows the picture of step 21: both are the design's own.
namespace hairstyles {
namespace {

constexpr Vec2 kTwistStrip{0.5f, 8};

const StrokeGuide kDown{1,
                        {{386.16f, 497.02f}, -90},
                        {381.17f, 580.89f},
                        {380.17f, 503.01f},
                        {383.17f, 405.18f},
                        {{382.17f, 509}, -90, kTwistStrip}};
const StrokeGuide kTwist{4,
                         {{404.97f, 522.98f}, 0, {1, -1}},
                         {448.89f, 491.03f},
                         {357.04f, 514},
                         {423.93f, 565.91f},
                         {{404.97f, 518.99f}, 30, kTwistStrip}};
const StrokeGuide kAcross{2,
                          {{310.12f, 371.23f}, 0, {-1, -1}},
                          {412.95f, 380.22f},
                          {320.1f, 354.26f},
                          {226.26f, 384.21f},
                          {{305.13f, 378.22f}, 0, {0.5f, 5}}};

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
  d.comb = {{400.97f, 762.59f}, -20};
  d.combGlide = {569.69f, 574.9f};
  d.traceBound = 39;
  d.finishStep = 22;

  auto strokes = [&d](const StrokeGuide& g, int count) {
    for (int i = 0; i < count; ++i) d.steps.push_back(stroke(g));
  };
  d.steps.push_back(stroke({1,
                            {{513.79f, 643.78f}, -130},
                            {447.89f, 720.66f},
                            {499.81f, 655.76f},
                            {569.69f, 574.9f},
                            {{513.79f, 643.78f}, -130}},
                           false));           // 1
  d.steps.push_back(offerTool(1));            // 2
  strokes(kTwist, 3);                         // 3 to 5
  strokes(kDown, 1);                          // 6
  d.steps.push_back(offerTool(1));            // 7
  strokes(kTwist, 3);                         // 8 to 10
  strokes(kDown, 2);                          // 11, 12
  strokes(kTwist, 5);                         // 13 to 17
  strokes(kAcross, 1);                        // 18
  d.steps.push_back(stroke(kAcross, false));  // 19
  strokes(kAcross, 1);                        // 20
  d.steps.push_back(offerTool(0));            // 21
  d.steps.push_back(finish());                // 22
  showOwnPictures(d);
  setPictures(d, 22, {22, 21});

  d.tools = {{"HS_Pin1.png"}, {"HS_Rubber.png"}};
  d.ghosts = {{{424.93f, 634.8f}}};
  d.uses = {
      {1, 0, 0, -1, {424.93f, 578.89f}, {424.93f, 578.89f}, 0, 22},
      {2, 1, 2, -1, {376.01f, 610.84f}, {376.01f, 610.84f}, -1, 3},
      {3, 1, 7, -1, {380.01f, 518.99f}, {380.01f, 518.99f}, -1, 8},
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
