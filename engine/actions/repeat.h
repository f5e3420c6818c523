#pragma once

#include <cstdint>

#include "engine/actions/action_interval.h"
#include "engine/actions/member_clock.h"

namespace engine {

// Rounds of one inner action. Each round starts the inner action afresh after
// stopping the previous round, so its start and stop hooks run every round.
// Time is kept as whole rounds plus the time into the current round, so counts
// in the billions stay exact. A round that takes no time still counts as one;
// a single step runs at most kMaxRoundsPerStep rounds so a frame stays bounded.
class RepeatRounds : public CompositeAction {
 public:
  static constexpr uint32_t kMaxRoundsPerStep = 100000;

  void startWithTarget(Node* target) override;
  void stop() override;
  void advance(double dt) override;

  // Rounds finished since the start.
  uint64_t getRoundsDone() const { return roundsDone_; }

 protected:
  bool initWithInner(FiniteTimeAction* inner, double duration);
  virtual bool hasRoundsLeft() const = 0;

  RefPtr<FiniteTimeAction> inner_;
  uint64_t roundsDone_ = 0;

 private:
  double roundTime_ = 0;
  MemberClock clock_;
};

// Runs its inner action `times` times; its duration is times x the inner one.
// Zero times runs nothing and is done on its first step.
class Repeat : public RepeatRounds {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);

  bool isDone() const override { return !firstTick_ && !hasRoundsLeft(); }
  Repeat* clone() const override;
  Repeat* reverse() const override;

  FiniteTimeAction* getInnerAction() const { return inner_.get(); }
  unsigned getTimes() const { return times_; }

 protected:
  bool hasRoundsLeft() const override { return roundsDone_ < times_; }

 private:
  unsigned times_ = 0;
};

// Runs its inner action round after round until stopped; never done. Its
// duration is infinite, so as a sequence's last member it runs for good.
class RepeatForever : public RepeatRounds {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);

  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;

  ActionInterval* getInnerAction() const { return static_cast<ActionInterval*>(inner_.get()); }

 protected:
  bool hasRoundsLeft() const override { return true; }
};

}  // namespace engine
