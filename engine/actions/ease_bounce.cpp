/*
 * Wraps an inner action and bends its progress with the bounce curves of easing. The classes
 * differ only in the curve they call and the class they reverse to.
 */
#include "engine/actions/ease_bounce.h"

#include "engine/actions/easing.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
  return createInitialized<EaseBounceIn>(action);
}
float EaseBounceIn::ease(float t) const {
  return easing::bounceIn(t);
}
EaseBounceIn* EaseBounceIn::clone() const {
  return create(inner_->clone());
}
// bounceIn is defined as 1 - bounceOut(1 - t), so the out class is the exact mirror.
ActionEase* EaseBounceIn::reverse() const {
  return reversedAs<EaseBounceOut>();
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
  return createInitialized<EaseBounceOut>(action);
}
float EaseBounceOut::ease(float t) const {
  return easing::bounceOut(t);
}
EaseBounceOut* EaseBounceOut::clone() const {
  return create(inner_->clone());
}
ActionEase* EaseBounceOut::reverse() const {
  return reversedAs<EaseBounceIn>();
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
  return createInitialized<EaseBounceInOut>(action);
}
float EaseBounceInOut::ease(float t) const {
  return easing::bounceInOut(t);
}
EaseBounceInOut* EaseBounceInOut::clone() const {
  return create(inner_->clone());
}
// Stays in-out, as the values at t and 1 - t add up to 1.
ActionEase* EaseBounceInOut::reverse() const {
  return reversedAs<EaseBounceInOut>();
}

}  // namespace engine
