/*
 * Runs one inner action in rounds, feeding it through a member clock and carrying surplus time
 * into the next round. The shared base does the stepping and asks hasRoundsLeft whether another
 * round may follow, which a counted repeat answers from its total and an endless one always
 * grants. The inner action must be set by a successful init before starting or stopping, as both
 * use it unchecked.
 */
#include "engine/actions/repeat.h"

#include <limits>

#include "engine/base/log.h"

namespace engine {

bool RepeatRounds::initWithInner(FiniteTimeAction* inner, double duration) {
  if (!inner) {
    log::warning("actions", "repeat of a null action");
    return false;
  }
  inner_ = inner;
  return initWithDuration(duration);
}

void RepeatRounds::startWithTarget(Node* target) {
  // Run again while running: end the old run's round first.
  clock_.stop(*inner_);
  CompositeAction::startWithTarget(target);
  roundsDone_ = 0;
  roundTime_ = 0;
  clock_.reset();
}

void RepeatRounds::stop() {
  clock_.stop(*inner_);
  CompositeAction::stop();
}

void RepeatRounds::advance(double dt) {
  firstTick_ = false;
  elapsed_ += dt;
  roundTime_ += dt;
  // An inner action of zero duration uses up no time, so without the budget an endless repeat
  // would never leave this loop. Rounds cut off here run on the next step, because roundTime_
  // keeps the unused time.
  for (uint32_t budget = kMaxRoundsPerStep; budget > 0 && hasRoundsLeft(); --budget) {
    switch (clock_.runTo(*inner_, target_, roundTime_)) {
      case MemberClock::Result::Running:
      case MemberClock::Result::Interrupted:
        return;
      case MemberClock::Result::Ended:
        // With a 2-second inner action and a step of 5, two rounds end and 1 second goes to the
        // third.
        roundTime_ -= inner_->getDuration();
        ++roundsDone_;
        if (!target_) return;  // the inner stop hook stopped the repeat
        break;
    }
  }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createInitialized<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  times_ = times;
  // The check avoids reading the duration of a null action; initWithInner then refuses it.
  return initWithInner(action, action ? action->getDuration() * times : 0);
}

Repeat* Repeat::clone() const {
  return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* back = inner_->reverse();
  return back ? create(back, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return createInitialized<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
  return initWithInner(action, std::numeric_limits<double>::infinity());
}

RepeatForever* RepeatForever::clone() const {
  return create(getInnerAction()->clone());
}

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* back = getInnerAction()->reverse();
  return back ? create(back) : nullptr;
}

}  // namespace engine
