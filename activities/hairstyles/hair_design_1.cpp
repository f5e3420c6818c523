/*
 * Builds the data table for one hairstyle: an ordered list of strokes and tool offers, plus the
 * tools, targets and ghosts they refer to. Steps are numbered from 1 by the order of the add
 * calls, while the tool uses, the picture lists and finishStep name steps by plain number, so all
 * of them have to move together when a step is added or removed. The table is built on the first
 * request and then shared by const reference.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 1: the left side combed and banded low, the right side the same
// mirrored, then two slanting strokes, each pinned high. The only design
// whose releases disarm an unfinished stroke.
namespace hairstyles {
namespace {

HairDesignData makeDesign1() {
  HairDesignData d;
  d.number = 1;
  d.screenName = "Brindlemoor : HairDesign1";
  d.hairFormat = "Hair_Design1_%d.png";
  // The table keeps addresses of these globals, not their values, because it is filled once and a
  // copied value would stay as it was at that moment.
  d.particleGlobal = &P1ParObj;
  d.hintGlobal = &P1HintObj;
  d.popupGlobal = &WD_Obj10_1;
  d.bodyPosition = {382, 488.98f};
  d.bodyScaleX = 0.97f;
  d.hairPosition = {379.01f, 478.06f};
  d.arrows = 3;
  d.dots = 3;
  setComb(d, kCombLeftLow);
  d.traceBound = 19;
  d.finishStep = 21;
  d.release = ReleaseRule::Reset;

  add(d, stroke(kDownLeft, false));  // 1 to 7: the left side
  addSideRows(d, false);
  // Step 7, after the five steps that addSideRows puts in places 2 to 6. It runs from right to
  // left, x 438.91 down to 250.22.
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{341.07f, 397.02f}, 0, kMirrored},
                            .start = {438.91f, 371.23f},
                            .middle = {361.04f, 418.15f},
                            .end = {250.22f, 384.21f},
                            .strip = {{349.06f, 392.2f}, 0, kWideStrip}}));
  add(d, offerTool(0));        // 8
  addSideRows(d, true);        // 9 to 15: the right side, arrow 2 still mirrored
  add(d, offerTool(1));        // 16
  add(d, stroke(kHighRight));  // 17 to 20: the slants and their pins
  add(d, offerTool(2));
  add(d, stroke(kHighLeft, false));
  add(d, offerTool(2));
  add(d, finish());  // 21
  showOwnPictures(d);
  setPictures(d, 19, {});
  setPictures(d, 20, {20, 19});
  setPictures(d, 21, {});

  d.tools = {{"HS_Rubber.png"}, {"HS_Rubber.png"}, {"HS_Pin1.png"}};
  d.targets = {{"HS_Rubber.png", {173.35f, 212.49f}}, {"HS_Rubber.png", {567.7f, 253.42f}}};
  d.ghosts = {{{199.3f, 629.81f}, -30}, {{552.72f, 632.8f}, 30}};
  // Tool 2 is offered at steps 18 and 20, so counterIs tells its two uses apart: at 18 the pin
  // belongs at x 233.25 and leads to 19, at 20 it belongs at x 527.76 and leads to 21, the finish.
  d.uses = {
      {.id = 1, .tool = 0, .targetSprite = 0, .hintPoint = {173.35f, 212.49f}, .nextStep = 9},
      {.id = 2, .tool = 1, .targetSprite = 1, .hintPoint = {567.7f, 253.42f}, .nextStep = 17},
      {.id = 3,
       .tool = 2,
       .counterIs = 18,
       .targetPoint = {233.25f, 557.92f},
       .hintPoint = {233.25f, 557.92f},
       .ghost = 0,
       .nextStep = 19},
      {.id = 4,
       .tool = 2,
       .counterIs = 20,
       .targetPoint = {527.76f, 574.9f},
       .hintPoint = {527.76f, 574.9f},
       .ghost = 1,
       .nextStep = 21},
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
