/*
 * Moves a progress timer's percentage in a straight line between two values, the first either
 * given up front or read from the timer at start.
 */
#include "engine/actions/progress.h"

#include "engine/scene/progress_timer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(double duration, float fromPercentage, float toPercentage) {
  return createInitialized<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(double duration, float fromPercentage, float toPercentage) {
  from_ = fromPercentage;
  to_ = toPercentage;
  return initWithDuration(duration);
}

void ProgressFromTo::update(float t) {
  // The cast gives null for a null target as well as for another node type, so both are skipped.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
    timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const {
  return create(duration_, from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
  return create(duration_, to_, from_);
}

ProgressTo* ProgressTo::create(double duration, float toPercentage) {
  return createInitialized<ProgressTo>(duration, toPercentage);
}

bool ProgressTo::init(double duration, float toPercentage) {
  // The 0 holds only until startWithTarget reads the timer's own percentage.
  return ProgressFromTo::init(duration, 0, toPercentage);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Read anew at each start, so a second run begins wherever the timer then stands.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

// Leaves out from_, since the copy reads its own starting percentage when it is started.
ProgressTo* ProgressTo::clone() const {
  return create(duration_, to_);
}

}  // namespace engine
