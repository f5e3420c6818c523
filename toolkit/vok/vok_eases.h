/*
 * Declares one class for each easing, used as a named holder for a single static function. The
 * back and bounce forms take the action alone, the rate forms also need a rate, and the elastic
 * In, Out and InOut forms accept an optional period. The back classes share the method name
 * applyAction while the others repeat their class name in the method, so changing a call from one
 * easing to another usually means changing both names.
 */
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/ease_back.h"
#include "engine/actions/ease_bounce.h"
#include "engine/actions/ease_elastic.h"
#include "engine/actions/ease_rate.h"
#include "engine/actions/easing.h"

// Easings around an interval action; each returns a new autoreleased action.

class VOKEaseBackIn {
 public:
  // Deleted because there is no object to make: the function is static and the class has no
  // fields. The other classes here do the same.
  VOKEaseBackIn() = delete;
  static engine::EaseBackIn* applyAction(engine::ActionInterval* action);
};

class VOKEaseBackOut {
 public:
  VOKEaseBackOut() = delete;
  static engine::EaseBackOut* applyAction(engine::ActionInterval* action);
};

class VOKEaseBackInOut {
 public:
  VOKEaseBackInOut() = delete;
  static engine::EaseBackInOut* applyAction(engine::ActionInterval* action);
};

class VOKEaseIn {
 public:
  VOKEaseIn() = delete;
  static engine::EaseIn* applyEaseIn(engine::ActionInterval* action, float rate);
};

class VOKEaseOut {
 public:
  VOKEaseOut() = delete;
  static engine::EaseOut* applyEaseOut(engine::ActionInterval* action, float rate);
};

class VOKEaseInOut {
 public:
  VOKEaseInOut() = delete;
  static engine::EaseInOut* applyEaseInOut(engine::ActionInterval* action, float rate);
};

// The elastic-in easing with the usual period.
class VOKEaseElastic {
 public:
  VOKEaseElastic() = delete;
  static engine::EaseElasticIn* applyEaseElastic(engine::ActionInterval* action);
};

class VOKEaseElasticIn {
 public:
  VOKEaseElasticIn() = delete;
  // The default is filled in where the call is compiled, so callers must be rebuilt if the
  // engine's constant changes.
  static engine::EaseElasticIn* applyEaseElasticIn(
      engine::ActionInterval* action, float period = engine::easing::kDefaultElasticPeriod);
};

class VOKEaseElasticOut {
 public:
  VOKEaseElasticOut() = delete;
  static engine::EaseElasticOut* applyEaseElasticOut(
      engine::ActionInterval* action, float period = engine::easing::kDefaultElasticPeriod);
};

class VOKEaseElasticInOut {
 public:
  VOKEaseElasticInOut() = delete;
  static engine::EaseElasticInOut* applyEaseElasticInOut(
      engine::ActionInterval* action, float period = engine::easing::kDefaultElasticPeriod);
};

// The bounce-in easing.
class VOKEaseBounce {
 public:
  VOKEaseBounce() = delete;
  // The return type shows the direction that the name leaves out.
  static engine::EaseBounceIn* applyEaseBounce(engine::ActionInterval* action);
};

class VOKEaseBounceOut {
 public:
  VOKEaseBounceOut() = delete;
  static engine::EaseBounceOut* applyEaseBounceOut(engine::ActionInterval* action);
};

class VOKEaseBounceInOut {
 public:
  VOKEaseBounceInOut() = delete;
  static engine::EaseBounceInOut* applyEaseBounceInOut(engine::ActionInterval* action);
};
