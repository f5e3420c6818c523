/*
 * Moves a node's opacity from its value at the start to a fixed end value. FadeIn and FadeOut are
 * FadeTo variants that reverse into each other, keeping the duration.
 */
#include "engine/actions/fade.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/relative_base.h"
#include "engine/scene/node.h"

namespace engine {

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
  return createInitialized<FadeTo>(duration, opacity);
}

bool FadeTo::init(double duration, uint8_t opacity) {
  end_ = opacity;
  return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at start, not at creation, so earlier actions can change the opacity first.
  if (target) start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  const float value = lerp<float>(start_, end_, t);
  // Eased progress can pass 1: fading 0 to 255 at t = 1.05 gives 267.75, which without the clamp
  // would round to 268 and wrap to 12.
  target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

FadeTo* FadeTo::clone() const {
  return create(duration_, end_);
}

FadeIn* FadeIn::create(double duration) {
  return createInitialized<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
  return create(duration_);
}
FadeTo* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(double duration) {
  return createInitialized<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
  return create(duration_);
}
FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

}  // namespace engine
