#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/actions/member_clock.h"

namespace engine {

// Runs its members one after the other; its duration is their sum. A member
// starts when the sequence reaches it and stops when its time is used up, in
// order, even when one long step passes several members at once: each is
// started, brought to its end state and stopped before the next begins.
// Stopping the sequence early stops the member that is running; members not
// reached yet were never started and are left alone.
class Sequence : public CompositeAction {
 public:
  // Null members are skipped with a log line; no members makes a sequence that
  // is done on its first step.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  template <typename... Actions>
  static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const std::vector<FiniteTimeAction*>& actions);

  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void advance(double dt) override;
  Sequence* clone() const override;
  // The reversed members in reverse order; null if a member has no reverse.
  Sequence* reverse() const override;

  size_t size() const { return members_.size(); }

 private:
  std::vector<RefPtr<FiniteTimeAction>> members_;
  size_t current_ = 0;
  double currentTime_ = 0;  // time into the current member
  MemberClock clock_;
};

}  // namespace engine
