#pragma once

#include "engine/actions/action_ease.h"

namespace engine {

// Easings by a power `rate`: in = t^rate (slow start), out = t^(1/rate)
// (slow end), in-out = slow at both ends.
class EaseRateAction : public ActionEase {
 public:
  bool init(ActionInterval* action, float rate);
  float getRate() const { return rate_; }

 protected:
  float rate_ = 1;
};

class EaseIn : public EaseRateAction {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  float ease(float t) const override;
  EaseIn* clone() const override;
  ActionEase* reverse() const override;
};

class EaseOut : public EaseRateAction {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  float ease(float t) const override;
  EaseOut* clone() const override;
  ActionEase* reverse() const override;
};

class EaseInOut : public EaseRateAction {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  float ease(float t) const override;
  EaseInOut* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace engine
