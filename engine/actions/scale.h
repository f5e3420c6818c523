#pragma once

#include "engine/actions/action_interval.h"

namespace engine {

// Scales the target from its scale at the start to (scaleX, scaleY), ending exactly there.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(double duration, float scale);
  static ScaleTo* create(double duration, float scaleX, float scaleY);
  bool init(double duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;

 protected:
  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
};

// Multiplies the target's scale at the start by (factorX, factorY) over the duration.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(double duration, float factor);
  static ScaleBy* create(double duration, float factorX, float factorY);
  bool init(double duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  // Divides by the factors; null when a factor is 0.
  ScaleBy* reverse() const override;

 private:
  float factorX_ = 1, factorY_ = 1;
};

}  // namespace engine
