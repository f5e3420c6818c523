#pragma once

#include "engine/actions/action_ease.h"

namespace engine {

// Pulls back a little before going (in), overshoots and settles (out), or both.
class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBackIn* clone() const override;
  ActionEase* reverse() const override;
};

class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBackOut* clone() const override;
  ActionEase* reverse() const override;
};

class EaseBackInOut : public ActionEase {
 public:
  static EaseBackInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBackInOut* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace engine
