/*
 * Builds a table with one tool and a long run of strokes over a small set of guides. Shifted
 * copies of a shared guide are made first, then a local helper appends runs of equal strokes,
 * while steps that need other arguments are pushed directly. Both ways append to the same list, so
 * the order of the lines is the order of play.
 */
#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 8: one rubber band, then 32 strokes on seven guides that come back
// again and again: the vertical V, the slant D0 and its three copies, and a
// stroke low on either side.
namespace hairstyles {
namespace {

// Runs leftwards, from x 338.91 to 150.22, and the negative x scale mirrors the arrow to match.
const StrokeGuide kHL{2,
                      {{241.07f, 397.02f}, 0, {-1, 1}},
                      {338.91f, 371.23f},
                      {261.04f, 418.15f},
                      {150.22f, 384.21f},
                      {{249.06f, 392.2f}, 0, kNarrowStrip}};
// The guide above moved 300 to the right with start and end exchanged, so it runs rightwards from
// 450.22 to 638.91 and the arrow stays unmirrored. A change to one guide usually needs the same
// change in the other.
const StrokeGuide kHR{2,
                      {{541.07f, 397.02f}},
                      {450.22f, 384.21f},
                      {561.04f, 418.15f},
                      {638.91f, 371.23f},
                      {{549.06f, 392.2f}, 0, kNarrowStrip}};

HairDesignData makeDesign8() {
  const StrokeGuide d1 = moved(kTwist, {-100, -50});
  const StrokeGuide d2 = moved(kTwist, {0, -50});
  const StrokeGuide d3 = moved(kTwist, {100, -50});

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
  setComb(d, kCombDownMiddle);
  d.traceBound = 39;
  d.finishStep = 34;
  d.release = ReleaseRule::Keep;

  // Strokes take the twist strip unless told otherwise, replacing the strip scale the guide
  // carries. That is why step 7 passes kNarrowStrip, to keep the scale already in its guide.
  auto strokes = [&d](const StrokeGuide& g, int count, Vec2 strip = kTwistStrip) {
    add(d, stroke(g, strip), count);
  };
  d.steps.push_back(stroke(kDownMiddle, {1, 1}, false));  // 1
  d.steps.push_back(offerTool(0));                        // 2
  strokes(kTwist, 2);                                     // 3, 4
  strokes(kDownMiddle, 2);                                // 5, 6
  strokes(kHL, 1, kNarrowStrip);                          // 7
  strokes(d1, 5);                                         // 8 to 12
  strokes(kDownMiddle, 1);                                // 13
  strokes(d2, 5);                                         // 14 to 18
  d.steps.push_back(stroke(kHR, false));                  // 19
  strokes(d3, 5);                                         // 20 to 24
  strokes(d2, 5);                                         // 25 to 29
  strokes(kDownMiddle, 4);                                // 30 to 33
  d.steps.push_back(finish());                            // 34
  showOwnPictures(d);

  d.tools = {{"HS_Rubber.png"}};
  // The band leads from step 2 to step 3, after which no other tool is offered.
  d.uses = {{.id = 1,
             .tool = 0,
             .counterIs = 2,
             .targetPoint = {383, 524.98f},
             .hintPoint = {383, 524.98f},
             .nextStep = 3}};
  d.sceneOrder = {{ItemKind::Tool, 0}, {ItemKind::Brush}, {ItemKind::Trail}, {ItemKind::Plate}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign8Data() {
  static const HairDesignData data = makeDesign8();
  return data;
}

}  // namespace hairstyles
