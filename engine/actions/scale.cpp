/*
 * Interpolates a node's two scale axes separately from their values at start to their end values.
 * The multiplying action reuses the same update and only computes its ends differently, as start
 * times factor. Both overwrite scale changes made by others while they run.
 */
#include "engine/actions/scale.h"

#include "engine/actions/relative_base.h"
#include "engine/scene/node.h"

namespace engine {

ScaleTo* ScaleTo::create(double duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
  return createInitialized<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(double duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(lerp(startX_, endX_, t));
  target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const {
  return create(duration_, endX_, endY_);
}

ScaleBy* ScaleBy::create(double duration, float factor) {
  return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
  return createInitialized<ScaleBy>(duration, factorX, factorY);
}

// Leaves the end values alone, since they depend on a scale that is read only in startWithTarget.
bool ScaleBy::init(double duration, float factorX, float factorY) {
  factorX_ = factorX;
  factorY_ = factorY;
  return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
  // Has to come first, as it reads the start scale used below: a start of 2 with a factor of 3
  // gives an end of 6.
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

// Copies the factors and not the computed ends, so the copy multiplies its own target's scale.
ScaleBy* ScaleBy::clone() const {
  return create(duration_, factorX_, factorY_);
}

// Uses reciprocals, a factor of 4 becoming 0.25, which is why a zero on either axis rules out a
// reverse.
ScaleBy* ScaleBy::reverse() const {
  if (factorX_ == 0 || factorY_ == 0) return nullptr;
  return create(duration_, 1 / factorX_, 1 / factorY_);
}

}  // namespace engine
