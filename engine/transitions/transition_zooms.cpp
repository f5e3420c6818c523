/*
 * Three transitions that draw whole live scenes under moving, scaling or spinning transforms,
 * without pictures. Two of them split time into stages through phase, which holds at 0 or 1
 * outside its interval; the shrink and grow runs on one eased value.
 */
#include "engine/transitions/transition_zooms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Progress through [from, to] of the whole, clamped to 0 to 1.
float phase(float t, float from, float to) {
  // The interval may run backwards, since both differences then change sign: from 1 to 0.5,
  // progress 0.75 gives 0.5 and progress 1 gives 0. The two ends must differ.
  return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* incoming) {
  return makeTransition<TransitionRotoZoom>(duration, incoming);
}

void TransitionRotoZoom::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  const float t = getProgress();
  // How far the shown scene is from sitting still: 1 at half time.
  const float away = isSecondHalf() ? phase(t, 1, 0.5f) : phase(t, 0, 0.5f);
  const Vec2 center = winCenter();
  const float scale = 1 - away;
  // At progress 0.25 the outgoing scene is at half size after one full turn. At half time it has
  // made two turns and shrunk to nothing, which hides the change of scene.
  const AffineTransform spin = rotateAbout(center, away * 720) * scaleAbout(center, scale, scale);
  drawScene(isSecondHalf() ? inScene_.get() : outScene_.get(), renderer, parentToWorld, spin);
}

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* incoming) {
  return makeTransition<TransitionShrinkGrow>(duration, incoming);
}

void TransitionShrinkGrow::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  const Size size = winSize();
  const float grown = easeOutCurve(getProgress());
  // The scenes scale about different points, a third of the width in from either side, so they
  // pass each other instead of overlapping around one centre.
  const Vec2 right{size.width * 2 / 3, size.height * 0.5f};
  const Vec2 left{size.width / 3, size.height * 0.5f};
  drawScene(outScene_.get(), renderer, parentToWorld, scaleAbout(right, 1 - grown, 1 - grown));
  // Drawn second, so the growing scene covers the shrinking one where they meet.
  drawScene(inScene_.get(), renderer, parentToWorld, scaleAbout(left, grown, grown));
}

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* incoming) {
  return makeTransition<TransitionJumpZoom>(duration, incoming);
}

void TransitionJumpZoom::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  const float t = getProgress();
  const Size size = winSize();
  const Vec2 center = winCenter();
  // Two hops a quarter of the screen high over one screen width.
  auto hop = [&](float p) {
    return size.height * 0.25f * std::abs(std::sin(p * 2 * std::numbers::pi_v<float>));
  };
  // Quarters: shrink, hop out; hop in, grow.
  const float outScale = 1 - 0.5f * phase(t, 0, 0.25f);
  // At progress 0.375 this is 0.5: the outgoing scene is half a window to the left and touching
  // down between its two hops.
  const float outHop = phase(t, 0.25f, 0.5f);
  const float inHop = phase(t, 0.5f, 0.75f);
  const float inScale = 0.5f + 0.5f * phase(t, 0.75f, 1);
  // At the switch the outgoing scene is a full width to the left and the incoming one a full width
  // to the right, both at half size, so neither is on screen.
  if (t < 0.5f) {
    drawScene(outScene_.get(), renderer, parentToWorld,
              AffineTransform::translation(-size.width * outHop, hop(outHop)) *
                  scaleAbout(center, outScale, outScale));
  } else {
    // The incoming scene hops leftwards to the centre at half size and starts to grow only once it
    // has arrived, at progress 0.75.
    drawScene(inScene_.get(), renderer, parentToWorld,
              AffineTransform::translation(size.width * (1 - inHop), hop(inHop)) *
                  scaleAbout(center, inScale, inScale));
  }
}

}  // namespace engine
