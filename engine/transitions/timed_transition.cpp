/*
 * Runs a transition from a scheduled clock and draws its two scenes according to the progress.
 * Each tick goes through advance() to setProgress(), which swaps the scenes at half time if asked
 * and then calls onProgress(). visit() calls drawEffect() until the transition is finished, and
 * after that shows the incoming scene alone. The free functions supply transforms and curves for
 * effects.
 */
#include "engine/transitions/timed_transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director/director.h"
#include "engine/transitions/scene_picture.h"

namespace engine {
namespace {

// Frame times summed in floating point land a hair off the end; both mean "there".
constexpr double kTimeEpsilon = 1e-6;
const char* const kClockKey = "transition.clock";

}  // namespace

void TimedTransition::onEnter() {
  TransitionScene::onEnter();
  elapsed_ = 0;
  swapped_ = false;
  // Hidden before the first progress call; setProgress() shows it again from the middle on.
  if (twoHalves_) inScene_->setVisible(false);
  setProgress(0);
  schedule([this](float dt) { advance(dt); }, kClockKey);
}

void TimedTransition::onExit() {
  // Needed when the transition leaves before its end; otherwise advance() has already stopped the
  // clock.
  unschedule(kClockKey);
  TransitionScene::onExit();
}

void TimedTransition::advance(float dt) {
  if (isFinished()) return;
  elapsed_ += dt;
  // A duration of 0 is at its end on the first tick, so the division below is not reached with it.
  const bool atEnd = elapsed_ + kTimeEpsilon >= duration_;
  setProgress(atEnd ? 1.0f : static_cast<float>(elapsed_ / duration_));
  if (atEnd) {
    unschedule(kClockKey);
    finish();
  }
}

void TimedTransition::setProgress(float t) {
  progress_ = std::clamp(t, 0.0f, 1.0f);
  // Swaps once, and before onProgress(), so the effect sees the new state. A long frame that jumps
  // from 0.3 to 1 still swaps.
  if (twoHalves_ && !swapped_ && isSecondHalf()) {
    swapped_ = true;
    hideOutShowIn();
  }
  onProgress(progress_);
}

void TimedTransition::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (isFinished()) {
    // The last frame before the hand-over shows the incoming scene as it is.
    inScene_->visit(renderer, parentToWorld);
  } else {
    drawEffect(renderer, parentToWorld);
  }
  Scene::visit(renderer, parentToWorld);
}

void TimedTransition::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  Scene* below = isInSceneOnTop() ? outScene_.get() : inScene_.get();
  Scene* above = isInSceneOnTop() ? inScene_.get() : outScene_.get();
  below->visit(renderer, parentToWorld);
  above->visit(renderer, parentToWorld);
}

void TimedTransition::drawScene(Scene* scene, Renderer& renderer,
                                const AffineTransform& parentToWorld,
                                const AffineTransform& effect) {
  // `effect` applies first, then parentToWorld.
  if (scene) scene->visit(renderer, parentToWorld * effect);
}

bool TimedTransition::drawLiveUnderPicture(ScenePicture& picture, Scene* pictured, Scene* live,
                                           Renderer& renderer,
                                           const AffineTransform& parentToWorld) {
  if (!picture.capture(renderer, pictured)) {
    // Named with its class to get the plain stacking: a virtual call could lead back into the
    // override that called this. Both scenes are then drawn, so on false the caller has nothing to
    // add.
    TimedTransition::drawEffect(renderer, parentToWorld);
    return false;
  }
  live->visit(renderer, parentToWorld);
  return true;
}

Size TimedTransition::winSize() const {
  return Director::getInstance()->getWinSize();
}

Vec2 TimedTransition::winCenter() const {
  const Size size = winSize();
  return {size.width * 0.5f, size.height * 0.5f};
}

AffineTransform scaleAbout(Vec2 pivot, float scaleX, float scaleY) {
  // The offset keeps the pivot in place: x 100 at scale 0.5 gives 50 + 50 = 100.
  return {scaleX, 0, 0, scaleY, pivot.x * (1 - scaleX), pivot.y * (1 - scaleY)};
}

AffineTransform rotateAbout(Vec2 pivot, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Clockwise with y up, as a node turns.
  const AffineTransform turn{c, -s, s, c, 0, 0};
  // Read from the right: the pivot moves to the origin, the turn happens there, and the pivot
  // moves back.
  return AffineTransform::translation(pivot.x, pivot.y) * turn *
         AffineTransform::translation(-pivot.x, -pivot.y);
}

Vec2 offscreenOffset(TransitionEdge edge, Size winSize) {
  switch (edge) {
    case TransitionEdge::Bottom:
      return {0, -winSize.height};
    case TransitionEdge::Left:
      return {-winSize.width, 0};
    case TransitionEdge::Right:
      return {winSize.width, 0};
    case TransitionEdge::Top:
      return {0, winSize.height};
  }
  return {};
}

// Fast at first, slow at the end: 0.5 gives 0.875.
float easeOutCurve(float t) {
  const float u = 1 - std::clamp(t, 0.0f, 1.0f);
  return 1 - u * u * u;
}

// Slow at both ends: 0.25 gives 0.15625 and 0.5 gives 0.5.
float easeInOutCurve(float t) {
  const float u = std::clamp(t, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

}  // namespace engine
