#pragma once

#include "engine/actions/action_ease.h"

namespace engine {

// Bounces like a dropped ball: towards the start (in), at the end (out), or both.
class EaseBounceIn : public ActionEase {
 public:
  static EaseBounceIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBounceIn* clone() const override;
  ActionEase* reverse() const override;
};

class EaseBounceOut : public ActionEase {
 public:
  static EaseBounceOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBounceOut* clone() const override;
  ActionEase* reverse() const override;
};

class EaseBounceInOut : public ActionEase {
 public:
  static EaseBounceInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBounceInOut* clone() const override;
  ActionEase* reverse() const override;
};

}  // namespace engine
