/*
 * Wraps an inner action and bends its progress with a power curve. The base init stores the rate,
 * ease feeds it to the curve, and clone and reverse carry it over unchanged.
 */
#include "engine/actions/ease_rate.h"

#include "engine/actions/easing.h"

namespace engine {

bool EaseRateAction::init(ActionInterval* action, float rate) {
  rate_ = rate;
  return ActionEase::init(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return createInitialized<EaseIn>(action, rate);
}
float EaseIn::ease(float t) const {
  return easing::rateIn(t, rate_);
}
EaseIn* EaseIn::clone() const {
  return create(inner_->clone(), rate_);
}
// The rate is not inverted here, because rateOut does that itself: rate 2 turns t squared into the
// square root of t.
ActionEase* EaseIn::reverse() const {
  return reversedAs<EaseOut>(rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  return createInitialized<EaseOut>(action, rate);
}
float EaseOut::ease(float t) const {
  return easing::rateOut(t, rate_);
}
EaseOut* EaseOut::clone() const {
  return create(inner_->clone(), rate_);
}
ActionEase* EaseOut::reverse() const {
  return reversedAs<EaseIn>(rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  return createInitialized<EaseInOut>(action, rate);
}
float EaseInOut::ease(float t) const {
  return easing::rateInOut(t, rate_);
}
EaseInOut* EaseInOut::clone() const {
  return create(inner_->clone(), rate_);
}
// Its own mirror: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
ActionEase* EaseInOut::reverse() const {
  return reversedAs<EaseInOut>(rate_);
}

}  // namespace engine
