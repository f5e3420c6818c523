#pragma once

#include "engine/actions/action.h"

namespace engine {

// Time differences below this count as none: a run of 1/60 s frames summed in
// floating point lands a hair short of or past a boundary, and both mean "there".
inline constexpr double kActionTimeEpsilon = 1e-6;

// An action spread over its duration. Each step adds the frame's dt to the
// elapsed time and applies update(progress). The first step counts in full: an
// action run during frame N has moved one frame's worth after frame N+1's step,
// so a 1 s action run at set-up ends on the 60th frame, like a 1 s schedule.
// A zero duration applies the end state (update(1)) on the first step.
//
// Game code derives its own: override update(t) for the effect, and
// startWithTarget / stop (calling the base) for what starts and ends with it.
class ActionInterval : public FiniteTimeAction {
 public:
  // Done once stepped at least once and its time is used up.
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void advance(double dt) override;
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

  double getElapsed() const { return elapsed_; }
  // The elapsed share of the duration, clamped to [0, 1]; 1 for a zero
  // duration once stepped, and 1 when within a hair of the end.
  float getProgress() const;

 protected:
  // A negative or not-a-number duration is taken as 0.
  bool initWithDuration(double duration);
  bool hasTimeLeft() const { return elapsed_ + kActionTimeEpsilon < duration_; }

  double elapsed_ = 0;
  bool firstTick_ = true;
};

// An interval action made of other actions (sequence, spawn, repeat). It steps
// its members by time, so update(t) (used by easings around it) seeks to
// t * duration; time never runs backwards past a member that already ended.
class CompositeAction : public ActionInterval {
 public:
  void update(float t) override;
};

}  // namespace engine
