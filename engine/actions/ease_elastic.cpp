/*
 * Wraps an inner action and bends its progress with the elastic curves of easing. The shared init
 * settles the period, ease hands it to the curve, and clone and reverse pass it on, so copies
 * swing at the same pace.
 */
#include "engine/actions/ease_elastic.h"

namespace engine {

bool EaseElastic::init(ActionInterval* action, float period) {
  // The curves divide by the period, so zero, negative and NaN values give way to the default.
  period_ = period > 0 ? period : easing::kDefaultElasticPeriod;
  return ActionEase::init(action);
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
  return createInitialized<EaseElasticIn>(action, period);
}
float EaseElasticIn::ease(float t) const {
  return easing::elasticIn(t, period_);
}
EaseElasticIn* EaseElasticIn::clone() const {
  return create(inner_->clone(), period_);
}
// elasticOut(t) equals 1 - elasticIn(1 - t) only when both use the same period.
ActionEase* EaseElasticIn::reverse() const {
  return reversedAs<EaseElasticOut>(period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  return createInitialized<EaseElasticOut>(action, period);
}
float EaseElasticOut::ease(float t) const {
  return easing::elasticOut(t, period_);
}
EaseElasticOut* EaseElasticOut::clone() const {
  return create(inner_->clone(), period_);
}
ActionEase* EaseElasticOut::reverse() const {
  return reversedAs<EaseElasticIn>(period_);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
  return createInitialized<EaseElasticInOut>(action, period);
}
float EaseElasticInOut::ease(float t) const {
  return easing::elasticInOut(t, period_);
}
EaseElasticInOut* EaseElasticInOut::clone() const {
  return create(inner_->clone(), period_);
}
ActionEase* EaseElasticInOut::reverse() const {
  return reversedAs<EaseElasticInOut>(period_);
}

}  // namespace engine
