/*
 * Draws both scenes live, shifted by offsets that come from a single eased progress value.
 */
#include "engine/transitions/transition_move_in.h"

namespace engine {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* incoming, TransitionEdge from) {
  return makeTransition<TransitionMoveIn>(duration, incoming, from, false);
}

TransitionMoveIn* TransitionMoveIn::createSliding(float duration, Scene* incoming,
                                                  TransitionEdge from) {
  return makeTransition<TransitionMoveIn>(duration, incoming, from, true);
}

void TransitionMoveIn::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  const Vec2 start = offscreenOffset(from_, winSize());
  const float moved = easeOutCurve(getProgress());
  const Vec2 in = start * (1 - moved);
  // With a start of (-800, 0) and moved at 0.25, the incoming scene is at -600 and a pushed one at
  // 200. They stay exactly one start offset apart, so no gap opens.
  const Vec2 out = pushesOut_ ? start * -moved : Vec2();
  drawScene(outScene_.get(), renderer, parentToWorld, AffineTransform::translation(out.x, out.y));
  // Drawn last so that it covers an outgoing scene that stays put.
  drawScene(inScene_.get(), renderer, parentToWorld, AffineTransform::translation(in.x, in.y));
}

}  // namespace engine
