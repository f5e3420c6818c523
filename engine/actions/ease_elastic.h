/*
 * Declares the elastic easings on top of a base that holds the wave period. create passes the
 * period to init, and each class then supplies its own curve through ease.
 */
#pragma once

#include "engine/actions/action_ease.h"
#include "engine/actions/easing.h"

namespace engine {

// Springs: growing waves before the start (in), dying waves past the end
// (out), or both; `period` is the wave length in progress units.
class EaseElastic : public ActionEase {
 public:
  bool init(ActionInterval* action, float period);
  float getPeriod() const { return period_; }

 protected:
  // Above 0 once init has run, whatever the caller passed.
  float period_ = easing::kDefaultElasticPeriod;
};

// Swings around 0, then shoots to 1; reverses to EaseElasticOut.
class EaseElasticIn : public EaseElastic {
 public:
  static EaseElasticIn* create(ActionInterval* action,
                               float period = easing::kDefaultElasticPeriod);
  float ease(float t) const override;
  EaseElasticIn* clone() const override;
  ActionEase* reverse() const override;
};

// Shoots past 1 early, then settles there; reverses to EaseElasticIn.
class EaseElasticOut : public EaseElastic {
 public:
  static EaseElasticOut* create(ActionInterval* action,
                                float period = easing::kDefaultElasticPeriod);
  float ease(float t) const override;
  EaseElasticOut* clone() const override;
  ActionEase* reverse() const override;
};

// Each half runs at double speed, so a period of 0.3 spans 0.15 of the progress.
class EaseElasticInOut : public EaseElastic {
 public:
  static EaseElasticInOut* create(ActionInterval* action,
                                  float period = easing::kDefaultElasticPeriod);
  float ease(float t) const override;
  EaseElasticInOut* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace engine
