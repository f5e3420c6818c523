/*
 * Shows one scene at a time, squashed about the window centre by the cosine of the turn, with the
 * scenes changing over at half time. The zoomed form is the same drawing with an extra uniform
 * scale.
 */
#include "engine/transitions/transition_flip.h"

#include <cmath>
#include <numbers>

namespace engine {

TransitionFlip* TransitionFlip::create(float duration, Scene* incoming, FlipAxis axis) {
  return makeTransition<TransitionFlip>(duration, incoming, axis, false);
}

TransitionFlip* TransitionFlip::createZoomed(float duration, Scene* incoming, FlipAxis axis) {
  return makeTransition<TransitionFlip>(duration, incoming, axis, true);
}

void TransitionFlip::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  const float t = getProgress();
  const Vec2 center = winCenter();
  // The projected width of a page turned by t * 180 degrees.
  const float squash = std::abs(std::cos(t * std::numbers::pi_v<float>));
  AffineTransform turn;
  switch (axis_) {
    case FlipAxis::Horizontal:
      turn = scaleAbout(center, squash, 1);
      break;
    case FlipAxis::Vertical:
      turn = scaleAbout(center, 1, squash);
      break;
    case FlipAxis::Angular:
      // Turning by 45 degrees, squashing and turning back moves the squash onto a diagonal.
      turn = rotateAbout(center, 45) * scaleAbout(center, squash, 1) * rotateAbout(center, -45);
      break;
  }
  if (zoomed_) {
    // The zoom is 1 at both ends, about 0.65 at progress 0.25 and 0.5 at half time.
    const float zoom = 1 - 0.5f * std::sin(t * std::numbers::pi_v<float>);
    turn = scaleAbout(center, zoom, zoom) * turn;
  }
  // The squash is practically zero when the scenes change over, which hides the switch.
  drawScene(isSecondHalf() ? inScene_.get() : outScene_.get(), renderer, parentToWorld, turn);
}

}  // namespace engine
