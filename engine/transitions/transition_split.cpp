/*
 * Cuts the outgoing picture into equal strips and slides them off the live incoming scene. All
 * strips share one eased distance and go out in a single draw.
 */
#include "engine/transitions/transition_split.h"

namespace engine {

TransitionSplit* TransitionSplit::create(float duration, Scene* incoming, SplitAxis axis) {
  return makeTransition<TransitionSplit>(duration, incoming, axis);
}

void TransitionSplit::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!drawLiveUnderPicture(outgoing_, outScene_.get(), inScene_.get(), renderer, parentToWorld))
    return;
  const Size size = winSize();
  const float moved = easeInOutCurve(getProgress());
  Quad strips[kStrips];
  for (int k = 0; k < kStrips; ++k) {
    // Neighbours move in opposite directions: strips 0 and 2 take the positive one, strip 1 the
    // negative.
    const float sign = k % 2 == 0 ? 1.0f : -1.0f;
    Rect strip;
    AffineTransform shift;
    if (axis_ == SplitAxis::Columns) {
      const float width = size.width / kStrips;
      strip = {k * width, 0, width, size.height};
      // Columns travel a whole window height, and rows a whole width, so a strip has fully left
      // when moved reaches 1.
      shift = AffineTransform::translation(0, sign * size.height * moved);
    } else {
      const float height = size.height / kStrips;
      strip = {0, k * height, size.width, height};
      shift = AffineTransform::translation(sign * size.width * moved, 0);
    }
    strips[k] = outgoing_.quad(strip, shift, parentToWorld, ScenePicture::tint(1));
  }
  outgoing_.draw(renderer, strips, kStrips);
}

}  // namespace engine
