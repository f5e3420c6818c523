#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/relative_base.h"

namespace engine {

// Turns the target to `degrees` (clockwise). The part of the target within a
// turn is reached the shortest way from the start angle; whole turns in the
// target are turned in full on top, so "to 720" spins twice and "to -20"
// from 20 turns back 40. The rotation ends exactly at `degrees`.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(double duration, float degrees);
  bool init(double duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;

  // The signed turn RotateTo makes from `from` to `to`, in degrees.
  static float turnBetween(float from, float to);

 private:
  float start_ = 0;
  float turn_ = 0;
  float end_ = 0;
};

// Turns the target by `degrees` (clockwise) from wherever it is, on top of
// whatever else turns it: two run together with 30 turn it by 60.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(double duration, float degrees);
  bool init(double duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  float degrees_ = 0;
  RelativeBase<float> base_;
};

}  // namespace engine
