/*
 * Plays members in turn, using one clock for whichever member is current and an index to say which
 * that is. Each step adds to the time into the current member; when that member ends, its duration
 * is taken off and the remainder goes to the next. Stopping and restarting both end the current
 * member before the base class acts.
 */
#include "engine/actions/sequence.h"

#include "engine/actions/composite_members.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createInitialized<Sequence>(actions);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  members_ = collectMembers(actions, "sequence");
  double total = 0;
  for (const auto& member : members_) total += member->getDuration();
  return initWithDuration(total);
}

bool Sequence::isDone() const {
  // The first-tick test keeps an empty sequence, whose index is already at the end, from being
  // done before it has been stepped.
  return !firstTick_ && current_ >= members_.size();
}

void Sequence::startWithTarget(Node* target) {
  // Run again while running: end the old run's member first.
  if (current_ < members_.size()) clock_.stop(*members_[current_]);
  CompositeAction::startWithTarget(target);
  current_ = 0;
  currentTime_ = 0;
  clock_.reset();
}

void Sequence::stop() {
  // Only the member at current_ can be running. If its own stop hook leads here, the index still
  // points at it, but its clock is already cleared and it is not stopped again.
  if (current_ < members_.size()) clock_.stop(*members_[current_]);
  CompositeAction::stop();
}

void Sequence::advance(double dt) {
  firstTick_ = false;
  elapsed_ += dt;
  currentTime_ += dt;
  while (current_ < members_.size()) {
    FiniteTimeAction& member = *members_[current_];
    switch (clock_.runTo(member, target_, currentTime_)) {
      case MemberClock::Result::Running:
      case MemberClock::Result::Interrupted:
        return;
      case MemberClock::Result::Ended:
        // With members of 1 and 2 seconds, a step of 1.5 ends the first and leaves 0.5 for the
        // second.
        currentTime_ -= member.getDuration();
        ++current_;
        if (!target_) return;  // the member's stop hook stopped the sequence
        break;
    }
  }
}

Sequence* Sequence::clone() const {
  return create(cloneMembers(members_));
}

Sequence* Sequence::reverse() const {
  bool ok = false;
  // The true asks for the member order to be turned round as well; ok stays the only sign of
  // failure, since an empty list is a valid result.
  std::vector<FiniteTimeAction*> reversed = reverseMembers(members_, true, ok);
  return ok ? create(reversed) : nullptr;
}

}  // namespace engine
