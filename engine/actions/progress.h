#pragma once

#include "engine/actions/action_interval.h"

namespace engine {

// Runs a progress timer's percentage from one value to another (0-100).
// On any other target it does nothing.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(double duration, float fromPercentage, float toPercentage);
  bool init(double duration, float fromPercentage, float toPercentage);
  void update(float t) override;
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;

 protected:
  float from_ = 0;
  float to_ = 100;
};

// From the timer's percentage at the start to `toPercentage`.
class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(double duration, float toPercentage);
  bool init(double duration, float toPercentage);
  void startWithTarget(Node* target) override;
  ProgressTo* clone() const override;
  ProgressTo* reverse() const override { return nullptr; }
};

}  // namespace engine
