/*
 * Works out the next opacities, flags and shower positions purely from the values passed in,
 * keeping nothing between calls. The caller has to write each result back to its sprites and state
 * for the next stroke to build on it.
 */
#include "activities/hair_care/hair_spa_state.h"

#include <algorithm>

namespace hair_spa {
namespace {

constexpr int kBubbleFillStep = 10;
constexpr int kBubbleFullAbove = 241;
constexpr int kFull = 255;
constexpr int kBubbleRinseStep = 5;
constexpr int kBubbleLeftAbove = 5;
constexpr int kBubbleGoneBelow = 51;
constexpr int kDirtStep = 1;
constexpr int kDirtGoneBelow = 5;

constexpr float kShowerMinX = 170;
constexpr float kShowerMaxY = 790;
constexpr engine::Vec2 kShowerHitOffset{-40, -250};

}  // namespace

BubbleFill fillBubble(int opacity, bool counted) {
  // filledNow is true only on the stroke that crosses the threshold, so the caller's tally rises
  // once per fill.
  if (opacity >= kFull || counted) return {opacity, counted, false};
  opacity += kBubbleFillStep;
  if (opacity <= kBubbleFullAbove) return {opacity, false, false};
  return {kFull, true, true};
}

BubbleRinse rinseBubble(int bubble, int rinsable, bool counted, int dirt) {
  if (bubble <= kBubbleLeftAbove || rinsable != kRinsable) {
    return {bubble, rinsable, counted, dirt, false};
  }
  dirt = std::max(0, dirt - kDirtStep);
  bubble -= kBubbleRinseStep;
  // A full bubble takes 41 strokes: 255 - 41 * 5 = 50, which snaps to 0.
  if (bubble < kBubbleGoneBelow) return {0, kRinsed, false, dirt, true};
  return {bubble, rinsable, counted, dirt, true};
}

bool dirtCleared(int dirt) {
  return dirt < kDirtGoneBelow;
}

ShowerPlacement placeShower(engine::Vec2 touch, const ShowerPlacement& before, float sx, float sy) {
  // Starting from the old placement lets one axis hold while the other follows: a touch at (100,
  // 500) changes only y values.
  ShowerPlacement after = before;
  if (touch.x > kShowerMinX) {
    after.shower.x = touch.x;
    after.spray.x = touch.x + kShowerSprayOffset.x * sx;
    after.hit.x = touch.x + kShowerHitOffset.x * sx;
  }
  if (touch.y < kShowerMaxY) {
    after.shower.y = touch.y;
    after.spray.y = touch.y + kShowerSprayOffset.y * sy;
    after.hit.y = touch.y + kShowerHitOffset.y * sy;
  }
  return after;
}

}  // namespace hair_spa
