/*
 * Moves a node by an offset or to a point, reading its position at start and setting a new one
 * from progress on update. The relative move keeps changes that others make between updates; the
 * absolute move interpolates between fixed ends and overwrites them.
 */
#include "engine/actions/move.h"

#include "engine/scene/node.h"

namespace engine {

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
  return createInitialized<MoveBy>(duration, delta);
}

bool MoveBy::init(double duration, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) base_.reset(target->getPosition());
}

void MoveBy::update(float t) {
  // With a delta of 10 from x = 0, t = 0.5 sets 5. If something else then moves the node to 8, the
  // base takes in the extra 3 and t = 1 sets 13.
  if (target_) target_->setPosition(base_.at(target_->getPosition(), delta_ * t));
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
  return create(duration_, -delta_);
}

MoveTo* MoveTo::create(double duration, const Vec2& position) {
  return createInitialized<MoveTo>(duration, position);
}

bool MoveTo::init(double duration, const Vec2& position) {
  end_ = position;
  return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getPosition();
}

void MoveTo::update(float t) {
  if (target_) target_->setPosition(lerp(start_, end_, t));
}

MoveTo* MoveTo::clone() const {
  return create(duration_, end_);
}

}  // namespace engine
