#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/relative_base.h"
#include "engine/base/geometry.h"

namespace engine {

// Moves the target by `delta` in `jumps` arcs of `height` (positive = up), on
// top of whatever else moves it. Zero jumps is a straight move.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(double duration, const Vec2& delta, float height, int jumps);
  bool init(double duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 private:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 0;
  RelativeBase<Vec2> base_;
};

// Jumps from where the target is at the start to `position`, ending exactly there.
class JumpTo : public ActionInterval {
 public:
  static JumpTo* create(double duration, const Vec2& position, float height, int jumps);
  bool init(double duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpTo* clone() const override;

 private:
  Vec2 start_;
  Vec2 end_;
  float height_ = 0;
  int jumps_ = 0;
};

// The height of `jumps` equal parabolic arcs of `height` at progress t: 0 at
// every landing, `height` at the top of each arc.
float jumpArcHeight(float t, float height, int jumps);

}  // namespace engine
