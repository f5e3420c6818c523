#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 9: two strokes down the middle, slants on one guide, two pins. Its
// picker button goes the long way, through the loading screen and the
// level's story.
namespace hairstyles {
namespace {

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
                      {{404.97f, 518.99f}, 30, {0.5f, 8}}};

HairDesignData makeDesign9() {
  HairDesignData d;
  d.number = 9;
  d.screenName = "Brindlemoor : HairDesign9";
  d.hairFormat = "Hair_Design9_%d.png";
  d.particleGlobal = &P9ParObj;
  d.hintGlobal = &P9HintObj;
  d.popupGlobal = &WD_Obj10_9;
  d.bodyPosition = {384, 490.98f};
  d.bodyScaleX = 0.97f;
  d.hairPosition = {385, 579.93f};
  d.arrows = 4;
  d.dots = 4;
  d.comb = {{393.15f, 698.66f}, 25};
  d.combGlide = {383.17f, 405.18f};
  d.traceBound = 19;
  d.finishStep = 16;
  d.pickerTarget = PickerTarget::Loading;

  auto strokes = [&d](const StrokeGuide& g, int count) {
    for (int i = 0; i < count; ++i) d.steps.push_back(stroke(g));
  };
  d.steps.push_back(stroke(kV, false));  // 1
  strokes(kV, 1);                        // 2
  strokes(kD0, 8);                       // 3 to 10
  d.steps.push_back(offerTool(0));       // 11
  strokes(kD0, 3);                       // 12 to 14
  d.steps.push_back(offerTool(1));       // 15
  d.steps.push_back(finish());           // 16
  showOwnPictures(d);
  setPictures(d, 12, {12, 11});
  setPictures(d, 16, {16, 15});

  d.tools = {{"HS_Pin1.png"}, {"HS_Pin1.png"}};
  d.ghosts = {{{406.96f, 765.58f}}, {{314.11f, 605.85f}}};
  d.uses = {
      {1, 0, 0, -1, {406.96f, 765.58f}, {406.96f, 765.58f}, 0, 12, true},
      {2, 1, 0, -1, {314.11f, 605.85f}, {314.11f, 605.85f}, 1, 16, true},
  };
  d.sceneOrder = {{ItemKind::Tool, 0},  {ItemKind::Tool, 1}, {ItemKind::Ghost, 0},
                  {ItemKind::Ghost, 1}, {ItemKind::Plate},   {ItemKind::Brush},
                  {ItemKind::Trail}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign9Data() {
  static const HairDesignData data = makeDesign9();
  return data;
}

}  // namespace hairstyles
