/*
 * Runs members in parallel by giving each its own clock and the same elapsed time. The clocks
 * limit that time to each member's duration, so a short member ends while longer ones go on. The
 * run records share their index with the member list, and are rebuilt at each start once the old
 * run's members have been stopped.
 */
#include "engine/actions/spawn.h"

#include <algorithm>

#include "engine/actions/composite_members.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return createInitialized<Spawn>(actions);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  members_ = collectMembers(actions, "spawn");
  runs_.assign(members_.size(), Run());
  double longest = 0;
  for (const auto& member : members_) longest = std::max(longest, member->getDuration());
  return initWithDuration(longest);
}

bool Spawn::isDone() const {
  // With no members all_of is true, so an empty spawn is done after its first step.
  return !firstTick_ &&
         std::all_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.ended; });
}

void Spawn::startWithTarget(Node* target) {
  // Run again while running: end the old run's members first.
  for (size_t i = 0; i < members_.size(); ++i) runs_[i].clock.stop(*members_[i]);
  CompositeAction::startWithTarget(target);
  runs_.assign(members_.size(), Run());
}

void Spawn::stop() {
  // Members that have ended or not yet started have idle clocks, so this reaches only the running
  // ones.
  for (size_t i = 0; i < members_.size(); ++i) runs_[i].clock.stop(*members_[i]);
  CompositeAction::stop();
}

void Spawn::advance(double dt) {
  firstTick_ = false;
  elapsed_ += dt;
  for (size_t i = 0; i < members_.size(); ++i) {
    Run& run = runs_[i];
    if (run.ended) continue;
    // Passes the total time, not dt, because the clock works out the increment. With members of 1
    // and 3 seconds and 2 elapsed, the first is brought to 1 and ends, the second to 2 and goes
    // on.
    switch (run.clock.runTo(*members_[i], target_, elapsed_)) {
      case MemberClock::Result::Running:
        break;
      case MemberClock::Result::Interrupted:
        // Going on would start or step later members after the spawn had been stopped.
        return;
      case MemberClock::Result::Ended:
        run.ended = true;
        if (!target_) return;  // the member's stop hook stopped the spawn
        break;
    }
  }
}

Spawn* Spawn::clone() const {
  return create(cloneMembers(members_));
}

Spawn* Spawn::reverse() const {
  bool ok = false;
  // The false keeps the members in their order, which still decides who is started and stepped
  // first.
  std::vector<FiniteTimeAction*> reversed = reverseMembers(members_, false, ok);
  return ok ? create(reversed) : nullptr;
}

}  // namespace engine
