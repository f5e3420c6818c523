/*
 * Wraps an interval action in one of the engine's easing actions and returns the wrapper, which is
 * what the caller runs in place of the action it passed. Arguments go through unchanged: no rate
 * or period is checked or clamped here. The wrappers keep no state and do not call one another.
 */
#include "toolkit/vok/vok_eases.h"

engine::EaseBackIn* VOKEaseBackIn::applyAction(engine::ActionInterval* action) {
  return engine::EaseBackIn::create(action);
}

engine::EaseBackOut* VOKEaseBackOut::applyAction(engine::ActionInterval* action) {
  return engine::EaseBackOut::create(action);
}

engine::EaseBackInOut* VOKEaseBackInOut::applyAction(engine::ActionInterval* action) {
  return engine::EaseBackInOut::create(action);
}

// The rate has no default in this family, so the caller chooses how strong the easing is.
engine::EaseIn* VOKEaseIn::applyEaseIn(engine::ActionInterval* action, float rate) {
  return engine::EaseIn::create(action, rate);
}

engine::EaseOut* VOKEaseOut::applyEaseOut(engine::ActionInterval* action, float rate) {
  return engine::EaseOut::create(action, rate);
}

engine::EaseInOut* VOKEaseInOut::applyEaseInOut(engine::ActionInterval* action, float rate) {
  return engine::EaseInOut::create(action, rate);
}

// Gives the same easing as VOKEaseElasticIn called without a period, since both use the engine's
// default; a caller who needs another period has to use that class.
engine::EaseElasticIn* VOKEaseElastic::applyEaseElastic(engine::ActionInterval* action) {
  return engine::EaseElasticIn::create(action, engine::easing::kDefaultElasticPeriod);
}

engine::EaseElasticIn* VOKEaseElasticIn::applyEaseElasticIn(engine::ActionInterval* action,
                                                            float period) {
  return engine::EaseElasticIn::create(action, period);
}

engine::EaseElasticOut* VOKEaseElasticOut::applyEaseElasticOut(engine::ActionInterval* action,
                                                               float period) {
  return engine::EaseElasticOut::create(action, period);
}

engine::EaseElasticInOut* VOKEaseElasticInOut::applyEaseElasticInOut(engine::ActionInterval* action,
                                                                     float period) {
  return engine::EaseElasticInOut::create(action, period);
}

// Despite the shorter name this is the In form; Out and InOut have classes of their own.
engine::EaseBounceIn* VOKEaseBounce::applyEaseBounce(engine::ActionInterval* action) {
  return engine::EaseBounceIn::create(action);
}

engine::EaseBounceOut* VOKEaseBounceOut::applyEaseBounceOut(engine::ActionInterval* action) {
  return engine::EaseBounceOut::create(action);
}

engine::EaseBounceInOut* VOKEaseBounceInOut::applyEaseBounceInOut(engine::ActionInterval* action) {
  return engine::EaseBounceInOut::create(action);
}
