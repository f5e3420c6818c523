#pragma once

#include <initializer_list>

#include "activities/hairstyles/hair_design_data.h"

// Small helpers the design tables are written with, and the guides several
// designs share.
namespace hairstyles {

constexpr Vec2 kWideStrip{1, 5};
constexpr Vec2 kTwistStrip{0.5f, 8};
constexpr Vec2 kNarrowStrip{0.5f, 5};
constexpr Vec2 kMirrored{-1, 1};
constexpr Vec2 kUpsideDown{1, -1};

constexpr StrokeGuide moved(StrokeGuide g, Vec2 by) {
  g.arrowAt.position = g.arrowAt.position + by;
  g.start = g.start + by;
  g.middle = g.middle + by;
  g.end = g.end + by;
  g.strip.position = g.strip.position + by;
  return g;
}

constexpr StrokeGuide withStrip(StrokeGuide g, Vec2 stripScale) {
  g.strip.scale = stripScale;
  return g;
}

// Down the middle of the hair, and down its left and right halves.
constexpr StrokeGuide kDownMiddle{.arrow = 1,
                                  .arrowAt = {{386.16f, 497.02f}, -90},
                                  .start = {381.17f, 580.89f},
                                  .middle = {380.17f, 503.01f},
                                  .end = {383.17f, 405.18f},
                                  .strip = {{382.17f, 509}, -90}};
constexpr StrokeGuide kDownLeft{.arrow = 1,
                                .arrowAt = {{286.16f, 497.02f}, -90},
                                .start = {281.17f, 580.89f},
                                .middle = {280.17f, 503.01f},
                                .end = {283.17f, 405.18f},
                                .strip = {{282.17f, 509}, -90}};
constexpr StrokeGuide kDownRight{.arrow = 1,
                                 .arrowAt = {{506.16f, 497.02f}, -90},
                                 .start = {501.17f, 580.89f},
                                 .middle = {500.17f, 503.01f},
                                 .end = {503.17f, 405.18f},
                                 .strip = {{502.17f, 509}, -90, kWideStrip}};
// The short twist of arrow 4 over the middle; other designs move it about.
constexpr StrokeGuide kTwist{.arrow = 4,
                             .arrowAt = {{404.97f, 522.98f}, 0, kUpsideDown},
                             .start = {448.89f, 491.03f},
                             .middle = {357.04f, 514},
                             .end = {423.93f, 565.91f},
                             .strip = {{404.97f, 518.99f}, 30, kTwistStrip}};
constexpr StrokeGuide twistAt(Vec2 arrow) {
  return moved(kTwist, arrow - kTwist.arrowAt.position);
}
// From the upper right of the face down to the right.
constexpr StrokeGuide kSlantFromTop{.arrow = 1,
                                    .arrowAt = {{513.79f, 643.78f}, -130},
                                    .start = {447.89f, 720.66f},
                                    .middle = {499.81f, 655.76f},
                                    .end = {569.69f, 574.9f},
                                    .strip = {{513.79f, 643.78f}, -130}};
// Where step 1 puts the comb, and where it glides after the first stroke.
struct CombPath {
  Placement start;
  Vec2 glide;
};
inline void setComb(HairDesignData& data, const CombPath& path) {
  data.comb = path.start;
  data.combGlide = path.glide;
}
// Over the left or the middle of the hair, gliding down below it.
constexpr CombPath kCombLeftLow{{{293.15f, 698.66f}, 25}, {285.16f, 263.41f}};
constexpr CombPath kCombMiddleLow{{{393.15f, 698.66f}, 25}, {385.16f, 263.41f}};
// Over the middle, gliding to where kDownMiddle ends.
constexpr CombPath kCombDownMiddle{{{393.15f, 698.66f}, 25}, kDownMiddle.end};
// Over the top, gliding to where kSlantFromTop ends.
constexpr CombPath kCombSlantFromTop{{{400.97f, 762.59f}, -20}, kSlantFromTop.end};
// The slants high on the hair, right of the middle and left of it.
constexpr StrokeGuide kHighRight{.arrow = 1,
                                 .arrowAt = {{461.07f, 247.02f}, 40, kUpsideDown},
                                 .start = {530.76f, 184.54f},
                                 .middle = {455.88f, 246.44f},
                                 .end = {382, 315.32f},
                                 .strip = {{461.07f, 247.02f}, 40, kWideStrip}};
constexpr StrokeGuide kHighLeft{.arrow = 1,
                                .arrowAt = {{322.1f, 319.32f}, -40, kMirrored},
                                .start = {239.24f, 249.43f},
                                .middle = {321.1f, 319.32f},
                                .end = {393.98f, 387.2f},
                                .strip = {{322.1f, 319.32f}, -40, kWideStrip}};
// Right to left, low across the hair.
constexpr StrokeGuide kAcrossLow{.arrow = 2,
                                 .arrowAt = {{310.12f, 371.23f}, 0, {-1, -1}},
                                 .start = {412.95f, 380.22f},
                                 .middle = {320.1f, 354.26f},
                                 .end = {226.26f, 384.21f},
                                 .strip = {{305.13f, 378.22f}, 0, kWideStrip}};
// Left to right on the left side, the row with its arrow at `arrowAt` and its
// dots moved by `by` from the highest row (designs 1 and 2, steps 2 to 6).
constexpr StrokeGuide leftRow(Vec2 arrowAt, Vec2 by) {
  return StrokeGuide{.arrow = 2,
                     .arrowAt = {arrowAt},
                     .start = Vec2{183.33f, 571.9f} + by,
                     .middle = Vec2{264.2f, 624.81f} + by,
                     .end = Vec2{368.03f, 590.87f} + by,
                     .strip = {Vec2{281.17f, 584.9f} + by, 0, kWideStrip}};
}
// Right to left on the right side, arrow 2 mirrored (the same designs' steps
// 10 to 14).
constexpr StrokeGuide rightRow(Vec2 arrowAt, Vec2 by) {
  return StrokeGuide{.arrow = 2,
                     .arrowAt = {arrowAt, 0, kMirrored},
                     .start = Vec2{588.03f, 590.87f} + by,
                     .middle = Vec2{484.2f, 624.81f} + by,
                     .end = Vec2{403.33f, 571.9f} + by,
                     .strip = {Vec2{501.17f, 584.9f} + by, 0, kWideStrip}};
}

inline HairStep stroke(const StrokeGuide& guide, bool praise = true) {
  HairStep step;
  step.kind = StepKind::Stroke;
  step.guide = guide;
  step.praise = praise;
  return step;
}

inline HairStep stroke(const StrokeGuide& guide, Vec2 stripScale, bool praise = true) {
  StrokeGuide scaled = guide;
  scaled.strip.scale = stripScale;
  return stroke(scaled, praise);
}

inline HairStep offerTool(int tool, bool praise = true) {
  HairStep step;
  step.kind = StepKind::Tool;
  step.tool = tool;
  step.praise = praise;
  return step;
}

inline HairStep finish(bool praise = true) {
  HairStep step;
  step.kind = StepKind::Finish;
  step.praise = praise;
  return step;
}

// `count` copies of `step` at the end of the table.
inline void add(HairDesignData& data, const HairStep& step, int count = 1) {
  for (int i = 0; i < count; ++i) data.steps.push_back(step);
}

// The rows of designs 1 and 2 down both sides.
inline void addSideRows(HairDesignData& d, bool rightSide) {
  if (!rightSide) {
    add(d, stroke(leftRow({286.16f, 597.02f}, {0, 0})));
    add(d, stroke(leftRow({286.16f, 547.02f}, {0, -50})));
    add(d, stroke(leftRow({236.16f, 497.02f}, {-50, -100})));
    add(d, stroke(leftRow({236.16f, 447.02f}, {-50, -150})));
    add(d, stroke(leftRow({236.16f, 397.02f}, {-50, -200})));
    return;
  }
  add(d, stroke(kDownRight));
  add(d, stroke(rightRow({506.16f, 597.02f}, {0, 0})));
  add(d, stroke(rightRow({506.16f, 547.02f}, {0, -50})));
  add(d, stroke(rightRow({556.16f, 497.02f}, {50, -100})));
  add(d, stroke(rightRow({556.16f, 447.02f}, {50, -150})));
  add(d, stroke(rightRow({556.16f, 397.02f}, {50, -200})));
  add(d, stroke(StrokeGuide{.arrow = 2,
                            .arrowAt = {{561.07f, 397.02f}, 0, kMirrored},
                            .start = {658.91f, 371.23f},
                            .middle = {581.04f, 418.15f},
                            .end = {470.22f, 384.21f},
                            .strip = {{569.06f, 392.2f}, 0, kWideStrip}}));
}

// Every step shows its own picture: step n sets picture n.
inline void showOwnPictures(HairDesignData& data) {
  for (size_t i = 0; i < data.steps.size(); ++i) data.steps[i].images = {static_cast<int>(i) + 1};
}

// The pictures step `n` sets instead ({} keeps the last one).
inline void setPictures(HairDesignData& data, int n, std::initializer_list<int> pictures) {
  data.steps[static_cast<size_t>(n - 1)].images = pictures;
}

}  // namespace hairstyles
