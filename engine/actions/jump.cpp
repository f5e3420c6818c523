/*
 * Adds a vertical arc to a straight move, with both actions taking the arc from one shared height
 * function. The relative jump passes its offset through a base that keeps position changes made by
 * others, while the absolute one interpolates between two fixed points and overwrites them. Both
 * read the target's position at start, so starting has to come before updating.
 */
#include "engine/actions/jump.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

float jumpArcHeight(float t, float height, int jumps) {
  if (jumps <= 0) return 0;
  const float phase = t * static_cast<float>(jumps);
  const float within = phase - std::floor(phase);
  // The product within * (1 - within) peaks at 0.25, hence the 4. With t = 0.25, height 10 and 2
  // jumps, within is 0.5 and the result is 10; at t = 1 the phase is whole and the result is 0.
  return height * 4 * within * (1 - within);
}

JumpBy* JumpBy::create(double duration, const Vec2& delta, float height, int jumps) {
  return createInitialized<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(double duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = std::max(jumps, 0);
  return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) base_.reset(target->getPosition());
}

void JumpBy::update(float t) {
  if (!target_) return;
  const Vec2 offset = delta_ * t + Vec2(0, jumpArcHeight(t, height_, jumps_));
  target_->setPosition(base_.at(target_->getPosition(), offset));
}

JumpBy* JumpBy::clone() const {
  return create(duration_, delta_, height_, jumps_);
}
// The height keeps its sign, so the way back arcs to the same side as the way out.
JumpBy* JumpBy::reverse() const {
  return create(duration_, -delta_, height_, jumps_);
}

JumpTo* JumpTo::create(double duration, const Vec2& position, float height, int jumps) {
  return createInitialized<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(double duration, const Vec2& position, float height, int jumps) {
  end_ = position;
  height_ = height;
  jumps_ = std::max(jumps, 0);
  return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getPosition();
}

void JumpTo::update(float t) {
  if (target_)
    target_->setPosition(lerp(start_, end_, t) + Vec2(0, jumpArcHeight(t, height_, jumps_)));
}

JumpTo* JumpTo::clone() const {
  return create(duration_, end_, height_, jumps_);
}

}  // namespace engine
