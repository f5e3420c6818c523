#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 1: the left side combed and banded low, the right side the same
// mirrored, then two slanting strokes, each pinned high. The only design
// whose releases disarm an unfinished stroke.
namespace hairstyles {
namespace {

constexpr Vec2 kStripWide{1, 5};
constexpr Vec2 kMirrored{-1, 1};

StrokeGuide guide(int arrow, Placement arrowAt, Vec2 start, Vec2 middle, Vec2 end,
                  Placement strip) {
  return {arrow, arrowAt, start, middle, end, strip};
}

HairDesignData makeDesign1() {
  HairDesignData d;
  d.number = 1;
  d.screenName = "Brindlemoor : HairDesign1";
  d.hairFormat = "Hair_Design1_%d.png";
  d.particleGlobal = &P1ParObj;
  d.hintGlobal = &P1HintObj;
  d.popupGlobal = &WD_Obj10_1;
  d.bodyPosition = {382, 488.98f};
  d.bodyScaleX = 0.97f;
  d.hairPosition = {379.01f, 478.06f};
  d.arrows = 3;
  d.dots = 3;
  d.comb = {{293.15f, 698.66f}, 25};
  d.combGlide = {285.16f, 263.41f};
  d.traceBound = 19;
  d.finishStep = 21;
  d.release = ReleaseRule::Reset;

  d.steps = {
      // 1 to 7: the left side.
      stroke(guide(1, {{286.16f, 497.02f}, -90}, {281.17f, 580.89f}, {280.17f, 503.01f},
                   {283.17f, 405.18f}, {{282.17f, 509.0f}, -90}),
             false),
      stroke(guide(2, {{286.16f, 597.02f}}, {183.33f, 571.9f}, {264.2f, 624.81f},
                   {368.03f, 590.87f}, {{281.17f, 584.9f}, 0, kStripWide})),
      stroke(guide(2, {{286.16f, 547.02f}}, {183.33f, 521.9f}, {264.2f, 574.81f},
                   {368.03f, 540.87f}, {{281.17f, 534.9f}, 0, kStripWide})),
      stroke(guide(2, {{236.16f, 497.02f}}, {133.33f, 471.9f}, {214.2f, 524.81f},
                   {318.03f, 490.87f}, {{231.17f, 484.9f}, 0, kStripWide})),
      stroke(guide(2, {{236.16f, 447.02f}}, {133.33f, 421.9f}, {214.2f, 474.81f},
                   {318.03f, 440.87f}, {{231.17f, 434.9f}, 0, kStripWide})),
      stroke(guide(2, {{236.16f, 397.02f}}, {133.33f, 371.9f}, {214.2f, 424.81f},
                   {318.03f, 390.87f}, {{231.17f, 384.9f}, 0, kStripWide})),
      stroke(guide(2, {{341.07f, 397.02f}, 0, kMirrored}, {438.91f, 371.23f}, {361.04f, 418.15f},
                   {250.22f, 384.21f}, {{349.06f, 392.2f}, 0, kStripWide})),
      offerTool(0),
      // 9 to 15: the right side, arrow 2 still mirrored.
      stroke(guide(1, {{506.16f, 497.02f}, -90}, {501.17f, 580.89f}, {500.17f, 503.01f},
                   {503.17f, 405.18f}, {{502.17f, 509.0f}, -90, kStripWide})),
      stroke(guide(2, {{506.16f, 597.02f}, 0, kMirrored}, {588.03f, 590.87f}, {484.2f, 624.81f},
                   {403.33f, 571.9f}, {{501.17f, 584.9f}, 0, kStripWide})),
      stroke(guide(2, {{506.16f, 547.02f}, 0, kMirrored}, {588.03f, 540.87f}, {484.2f, 574.81f},
                   {403.33f, 521.9f}, {{501.17f, 534.9f}, 0, kStripWide})),
      stroke(guide(2, {{556.16f, 497.02f}, 0, kMirrored}, {638.03f, 490.87f}, {534.2f, 524.81f},
                   {453.33f, 471.9f}, {{551.17f, 484.9f}, 0, kStripWide})),
      stroke(guide(2, {{556.16f, 447.02f}, 0, kMirrored}, {638.03f, 440.87f}, {534.2f, 474.81f},
                   {453.33f, 421.9f}, {{551.17f, 434.9f}, 0, kStripWide})),
      stroke(guide(2, {{556.16f, 397.02f}, 0, kMirrored}, {638.03f, 390.87f}, {534.2f, 424.81f},
                   {453.33f, 371.9f}, {{551.17f, 384.9f}, 0, kStripWide})),
      stroke(guide(2, {{561.07f, 397.02f}, 0, kMirrored}, {658.91f, 371.23f}, {581.04f, 418.15f},
                   {470.22f, 384.21f}, {{569.06f, 392.2f}, 0, kStripWide})),
      offerTool(1),
      // 17 to 20: the slanting strokes and their pins.
      stroke(guide(1, {{461.07f, 247.02f}, 40, {1, -1}}, {530.76f, 184.54f}, {455.88f, 246.44f},
                   {382.0f, 315.32f}, {{461.07f, 247.02f}, 40, kStripWide})),
      offerTool(2),
      stroke(guide(1, {{322.1f, 319.32f}, -40, kMirrored}, {239.24f, 249.43f}, {321.1f, 319.32f},
                   {393.98f, 387.2f}, {{322.1f, 319.32f}, -40, kStripWide}),
             false),
      offerTool(2),
      finish(),
  };
  showOwnPictures(d);
  setPictures(d, 19, {});
  setPictures(d, 20, {20, 19});
  setPictures(d, 21, {});

  d.tools = {{"HS_Rubber.png"}, {"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.targets = {{"HS_Rubber.png", {173.35f, 212.49f}}, {"HS_Rubber.png", {567.7f, 253.42f}}};
  d.ghosts = {{{199.3f, 629.81f}, -30}, {{552.72f, 632.8f}, 30}};
  d.uses = {
      {1, 0, 0, 0, {}, {173.35f, 212.49f}, -1, 9},
      {2, 1, 0, 1, {}, {567.7f, 253.42f}, -1, 17},
      {3, 2, 18, -1, {233.25f, 557.92f}, {233.25f, 557.92f}, 0, 19},
      {4, 2, 20, -1, {527.76f, 574.9f}, {527.76f, 574.9f}, 1, 21},
  };
  d.sceneOrder = {{ItemKind::Tool, 0},   {ItemKind::Tool, 1}, {ItemKind::Target, 0},
                  {ItemKind::Target, 1}, {ItemKind::Tool, 2}, {ItemKind::Ghost, 0},
                  {ItemKind::Ghost, 1},  {ItemKind::Brush},   {ItemKind::Trail},
                  {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign1Data() {
  static const HairDesignData data = makeDesign1();
  return data;
}

}  // namespace hairstyles
