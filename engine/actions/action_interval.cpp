/*
 * Turns elapsed time into progress for timed actions. advance adds dt and passes getProgress to
 * update; CompositeAction goes the other way, turning progress back into a time step.
 */
#include "engine/actions/action_interval.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ActionInterval::initWithDuration(double duration) {
  // NaN needs its own test, as std::max would hand it back.
  duration_ = std::isnan(duration) ? 0 : std::max(duration, 0.0);
  return true;
}

bool ActionInterval::isDone() const {
  return !firstTick_ && !hasTimeLeft();
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

float ActionInterval::getProgress() const {
  if (firstTick_) return 0;
  // Also catches a zero duration before the division.
  if (!hasTimeLeft()) return 1;
  return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void ActionInterval::advance(double dt) {
  firstTick_ = false;
  elapsed_ += dt;
  update(getProgress());
}

void CompositeAction::update(float t) {
  // With an endless duration a progress has no matching time, and 0 times infinity is NaN.
  if (!std::isfinite(duration_)) return;
  // With duration 2, elapsed 0.4 and t 0.5 this advances by 0.6. Subclasses must override advance:
  // the inherited one calls update, which would lead back here without end.
  advance(static_cast<double>(t) * duration_ - elapsed_);
}

}  // namespace engine
