/*
 * Wraps an inner action and bends its progress with the back curves of easing. Each clone wraps a
 * clone of the inner action, not the same one.
 */
#include "engine/actions/ease_back.h"

#include "engine/actions/easing.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
  return createInitialized<EaseBackIn>(action);
}
float EaseBackIn::ease(float t) const {
  return easing::backIn(t);
}
EaseBackIn* EaseBackIn::clone() const {
  return create(inner_->clone());
}
// Running backwards needs the mirrored curve, and backOut(t) equals 1 - backIn(1 - t).
ActionEase* EaseBackIn::reverse() const {
  return reversedAs<EaseBackOut>();
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
  return createInitialized<EaseBackOut>(action);
}
float EaseBackOut::ease(float t) const {
  return easing::backOut(t);
}
EaseBackOut* EaseBackOut::clone() const {
  return create(inner_->clone());
}
ActionEase* EaseBackOut::reverse() const {
  return reversedAs<EaseBackIn>();
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
  return createInitialized<EaseBackInOut>(action);
}
float EaseBackInOut::ease(float t) const {
  return easing::backInOut(t);
}
EaseBackInOut* EaseBackInOut::clone() const {
  return create(inner_->clone());
}
// The in-out curve is its own mirror: its values at t and 1 - t add up to 1.
ActionEase* EaseBackInOut::reverse() const {
  return reversedAs<EaseBackInOut>();
}

}  // namespace engine
