#pragma once

#include "engine/actions/action.h"

namespace engine {

// One member's run inside a sequence, spawn or repeat: started on demand, fed
// time up to its duration, stopped when that time is used up.
class MemberClock {
 public:
  enum class Result {
    Running,      // the member's time is not used up yet
    Ended,        // the member reached its end and was stopped
    Interrupted,  // the member's step stopped the composite (a callback, a removal)
  };

  // Brings `member` to `time` seconds into its run, starting it on `target`
  // first when it is not running.
  Result runTo(FiniteTimeAction& member, Node* target, double time);
  // Stops the member if it is running (its stop hook runs); a member never
  // started is left alone.
  void stop(FiniteTimeAction& member);
  void reset() { *this = MemberClock(); }
  bool isRunning() const { return running_; }

 private:
  double fed_ = 0;
  bool running_ = false;
};

}  // namespace engine
