/*
 * Blends two scenes by drawing the outgoing one live and then a tinted picture of the incoming one
 * across the whole window.
 */
#include "engine/transitions/transition_cross_fade.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* incoming) {
  return makeTransition<TransitionCrossFade>(duration, incoming);
}

void TransitionCrossFade::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!drawLiveUnderPicture(incoming_, inScene_.get(), outScene_.get(), renderer, parentToWorld))
    return;
  const Size size = winSize();
  // Progress goes straight into the tint without easing, so the blend advances evenly with time.
  const Quad quad = incoming_.quad(Rect({}, size), AffineTransform::identity(), parentToWorld,
                                   ScenePicture::tint(getProgress()));
  incoming_.draw(renderer, &quad, 1);
}

}  // namespace engine
