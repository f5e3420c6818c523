/*
 * An interval action with an empty update, so all it adds to a run of actions is its duration.
 */
#pragma once

#include "engine/actions/action_interval.h"

namespace engine {

// Waits; changes nothing.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(double duration);
  bool init(double duration) { return initWithDuration(duration); }
  void update(float) override {}
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

}  // namespace engine
