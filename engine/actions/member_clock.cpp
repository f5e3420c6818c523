/*
 * Turns a composite's absolute time for one member into the increments that member's advance
 * takes, and pairs each start with a single stop.
 */
#include "engine/actions/member_clock.h"

#include <algorithm>

#include "engine/actions/action_interval.h"

namespace engine {

MemberClock::Result MemberClock::runTo(FiniteTimeAction& member, Node* target, double time) {
  if (!running_) {
    member.startWithTarget(target);
    running_ = true;
    fed_ = 0;
  }
  const double duration = member.getDuration();
  const double local = std::clamp(time, 0.0, duration);
  member.advance(local - fed_);
  // The composite's stop() clears running_ through stop(member).
  if (!running_) return Result::Interrupted;
  fed_ = local;
  // Time alone is not enough: a nested repeat that hit its round limit is still not done and needs
  // further steps.
  if (local + kActionTimeEpsilon < duration || !member.isDone()) return Result::Running;
  // Cleared before the stop hook runs, so a hook that stops the composite does not stop this
  // member a second time.
  running_ = false;
  member.stop();
  return Result::Ended;
}

void MemberClock::stop(FiniteTimeAction& member) {
  if (!running_) return;
  running_ = false;
  member.stop();
}

}  // namespace engine
