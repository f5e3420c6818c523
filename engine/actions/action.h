#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on a
// target, steps it every frame until it is done, then stops it. Stopping an
// action early (stopAllActions, stopAction) also runs stop(): subclasses end
// what they started there (a voice clip, a loop).
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual Action* clone() const = 0;
  // The reversed action, or null when there is none.
  virtual Action* reverse() const { return nullptr; }
  virtual bool isDone() const { return true; }
  virtual void startWithTarget(Node* target);
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt);
  // Applies progress `t` in [0, 1].
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTarget(Node* target) { target_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

// An action with a known length. Durations and time are kept in double
// precision so very long repeats keep exact time.
class FiniteTimeAction : public Action {
 public:
  double getDuration() const { return duration_; }
  void setDuration(double duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

  // Moves the action on by dt seconds. Sequences, repeats and spawns drive
  // their members through it, so a member sees exactly the time it is owed;
  // the manager's step(dt) lands here too. Subclasses shape their effect in
  // update(t), not here.
  virtual void advance(double dt) = 0;
  void step(float dt) final { advance(dt); }

 protected:
  double duration_ = 0;
};

}  // namespace engine
