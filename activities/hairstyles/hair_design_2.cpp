#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 2: both sides combed and banded low, three strokes down and up the
// middle with a band between them, then three pins, each after a slant.
namespace hairstyles {
namespace {

constexpr Vec2 kStripWide{1, 5};
constexpr Vec2 kMirrored{-1, 1};

StrokeGuide guide(int arrow, Placement arrowAt, Vec2 start, Vec2 middle, Vec2 end,
                  Placement strip) {
  return {arrow, arrowAt, start, middle, end, strip};
}

// Rows 2 to 7 of the left side differ only in where they stand.
StrokeGuide leftRow(Vec2 arrowAt, float dx, float dy) {
  const Vec2 by{dx, dy};
  return guide(2, {arrowAt}, Vec2{183.33f, 571.9f} + by, Vec2{264.2f, 624.81f} + by,
               Vec2{368.03f, 590.87f} + by, {Vec2{281.17f, 584.9f} + by, 0, kStripWide});
}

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
  d.comb = {{293.15f, 698.66f}, 25};
  d.combGlide = {285.16f, 263.41f};
  d.traceBound = 39;
  d.finishStep = 27;

  const StrokeGuide down{1,
                         {{386.16f, 497.02f}, -90},
                         {381.17f, 580.89f},
                         {380.17f, 503.01f},
                         {383.17f, 405.18f},
                         {{382.17f, 509}, -90, kStripWide}};
  d.steps = {
      stroke(guide(1, {{286.16f, 497.02f}, -90}, {281.17f, 580.89f}, {280.17f, 503.01f},
                   {283.17f, 405.18f}, {{282.17f, 509}, -90}),
             false),
      stroke(leftRow({286.16f, 597.02f}, 0, 0)),
      stroke(leftRow({286.16f, 547.02f}, 0, -50)),
      stroke(leftRow({236.16f, 497.02f}, -50, -100)),
      stroke(leftRow({236.16f, 447.02f}, -50, -150)),
      stroke(leftRow({236.16f, 397.02f}, -50, -200)),
      stroke(leftRow({236.16f, 347.02f}, -50, -250)),
      offerTool(0),
      stroke(guide(1, {{506.16f, 497.02f}, -90}, {501.17f, 580.89f}, {500.17f, 503.01f},
                   {503.17f, 405.18f}, {{502.17f, 509}, -90, kStripWide})),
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
      stroke(down),
      offerTool(2),
      stroke(down, false),
      // 20 and 21 run upwards.
      stroke(guide(1, {{386.16f, 497.02f}, 90}, {383.17f, 405.18f}, {380.17f, 503.01f},
                   {381.17f, 580.89f}, {{382.17f, 509}, -90, kStripWide})),
      stroke(guide(1, {{386.16f, 597.02f}, 90}, {383.17f, 505.18f}, {380.17f, 603.01f},
                   {381.17f, 680.89f}, {{382.17f, 609}, -90, kStripWide})),
      offerTool(3),
      stroke(guide(1, {{461.07f, 247.02f}, 40, {1, -1}}, {530.76f, 184.54f}, {455.88f, 246.44f},
                   {382, 315.32f}, {{461.07f, 247.02f}, 40, kStripWide})),
      offerTool(3),
      stroke(guide(1, {{322.1f, 319.32f}, -40, kMirrored}, {239.24f, 249.43f}, {321.1f, 319.32f},
                   {393.98f, 387.2f}, {{322.1f, 319.32f}, -40, kStripWide})),
      offerTool(3),
      finish(),
  };
  showOwnPictures(d);
  setPictures(d, 23, {23, 22});
  setPictures(d, 24, {24, 23});
  setPictures(d, 25, {25, 23});
  setPictures(d, 26, {26, 24});
  setPictures(d, 27, {27, 24});

  d.tools = {{"HS_Rubber.png"}, {"HS_Rubber.png"}, {"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.targets = {{"HS_Rubber.png", {173.35f, 212.49f}}, {"HS_Rubber.png", {567.7f, 253.42f}}};
  d.ghosts = {{{231.25f, 658.76f}, -30}, {{545.73f, 658.76f}, 30}, {{424.93f, 639.79f}, 30}};
  d.uses = {
      {1, 0, 0, 0, {}, {173.35f, 212.49f}, -1, 9},
      {2, 1, 0, 1, {}, {567.7f, 253.42f}, -1, 17},
      {3, 2, 0, -1, {383, 444.11f}, {383, 444.11f}, -1, 19},
      {6, 3, 22, -1, {424.93f, 639.79f}, {424.93f, 639.79f}, 2, 23},
      {4, 3, 24, -1, {231.25f, 658.76f}, {231.25f, 658.76f}, 0, 25},
      {5, 3, 26, -1, {545.73f, 658.76f}, {545.73f, 658.76f}, 1, 27},
  };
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
