#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/actions/member_clock.h"

namespace engine {

// Runs its members side by side, all started together, in order; it lasts as
// long as the longest. A shorter member stops as soon as its own time is up.
class Spawn : public CompositeAction {
 public:
  // Null members are skipped with a log line.
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  template <typename... Actions>
  static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const std::vector<FiniteTimeAction*>& actions);

  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void advance(double dt) override;
  Spawn* clone() const override;
  // Every member reversed; the shorter ones still start together, so they end
  // first. Null if a member has no reverse.
  Spawn* reverse() const override;

  size_t size() const { return members_.size(); }

 private:
  struct Run {
    MemberClock clock;
    bool ended = false;
  };
  std::vector<RefPtr<FiniteTimeAction>> members_;
  std::vector<Run> runs_;  // one per member
};

}  // namespace engine
