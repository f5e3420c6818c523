#pragma once

#include "engine/transitions/timed_transition.h"

namespace engine {

// The outgoing scene spins away while shrinking to nothing over the first
// half; the incoming scene spins in from nothing over the second.
class TransitionRotoZoom : public TimedTransition {
 public:
  static TransitionRotoZoom* create(float duration, Scene* incoming);
  TransitionRotoZoom() { playInTwoHalves(); }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;
};

// The outgoing scene shrinks towards the right while the incoming one grows
// from the left, on top of it.
class TransitionShrinkGrow : public TimedTransition {
 public:
  static TransitionShrinkGrow* create(float duration, Scene* incoming);

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;
};

// The outgoing scene shrinks to half size and hops off to the left; the
// incoming one hops in from the right at half size and grows to full size.
class TransitionJumpZoom : public TimedTransition {
 public:
  static TransitionJumpZoom* create(float duration, Scene* incoming);

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;
};

}  // namespace engine
