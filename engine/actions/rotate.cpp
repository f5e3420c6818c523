/*
 * Turns a node to an angle or by an amount. The absolute turn is worked out once at start as a
 * signed amount and then scaled by progress, while the relative one goes through a base that keeps
 * turns made by others between updates.
 */
#include "engine/actions/rotate.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

// Splits off the whole turns in `to` and brings the rest within half a turn either way. From 350
// to 10 the rest is -340, which becomes 20. From 90 to 720 the rest is -90 and the whole turns add
// 720, giving 630. A rest of exactly 180 or -180 keeps its direction.
float RotateTo::turnBetween(float from, float to) {
  const float wholeTurns = std::trunc(to / 360) * 360;
  float rest = std::fmod(to - wholeTurns - from, 360.0f);  // in (-360, 360)
  if (rest > 180) rest -= 360;
  if (rest < -180) rest += 360;
  return rest + wholeTurns;
}

RotateTo* RotateTo::create(double duration, float degrees) {
  return createInitialized<RotateTo>(duration, degrees);
}

bool RotateTo::init(double duration, float degrees) {
  end_ = degrees;
  return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  start_ = target->getRotation();
  turn_ = turnBetween(start_, end_);
}

void RotateTo::update(float t) {
  if (!target_) return;
  // The last step lands on the asked angle itself, not an equal one a turn away.
  target_->setRotation(t >= 1 ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const {
  return create(duration_, end_);
}

RotateBy* RotateBy::create(double duration, float degrees) {
  return createInitialized<RotateBy>(duration, degrees);
}

bool RotateBy::init(double duration, float degrees) {
  degrees_ = degrees;
  return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) base_.reset(target->getRotation());
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(base_.at(target_->getRotation(), degrees_ * t));
}

RotateBy* RotateBy::clone() const {
  return create(duration_, degrees_);
}
RotateBy* RotateBy::reverse() const {
  return create(duration_, -degrees_);
}

}  // namespace engine
