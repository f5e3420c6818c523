#pragma once

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

// An action that happens at one moment and takes no time. It acts on its
// first step, like every other action: run alone it takes effect at the action
// manager's next update (the next frame), never inside runAction itself; inside
// a sequence it acts when the sequence reaches it. Subclasses act in update().
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void advance(double dt) override;

 private:
  bool done_ = false;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  void update(float t) override;
  Show* clone() const override;
  ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  void update(float t) override;
  ToggleVisibility* clone() const override;
  ToggleVisibility* reverse() const override;
};

// Puts the target at a point.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  void update(float t) override;
  Place* clone() const override;

 private:
  Vec2 position_;
};

// Takes the target out of its parent (with cleanup by default, which also stops
// the target's actions, this one and any sequence holding it included).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  void update(float t) override;
  RemoveSelf* clone() const override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
