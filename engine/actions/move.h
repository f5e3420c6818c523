#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/relative_base.h"
#include "engine/base/geometry.h"

namespace engine {

// Moves the target by `delta` over the duration, on top of whatever else moves it.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(double duration, const Vec2& delta);
  bool init(double duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 private:
  Vec2 delta_;
  RelativeBase<Vec2> base_;
};

// Moves the target from where it is at the start to `position`, ending exactly there.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(double duration, const Vec2& position);
  bool init(double duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveTo* clone() const override;

 private:
  Vec2 start_;
  Vec2 end_;
};

}  // namespace engine
