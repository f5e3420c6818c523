#pragma once

#include "engine/transitions/timed_transition.h"

namespace engine {

// The line a flipping scene turns about: the vertical centre line
// (horizontal flip), the horizontal one (vertical flip) or a diagonal.
enum class FlipAxis { Angular, Horizontal, Vertical };

// The outgoing scene turns edge-on over the first half, then the incoming
// scene turns in from edge-on. Seen flat, a turn is a squash across the axis;
// the zoomed form also shrinks to half size and back on the way.
class TransitionFlip : public TimedTransition {
 public:
  static TransitionFlip* create(float duration, Scene* incoming, FlipAxis axis);
  static TransitionFlip* createZoomed(float duration, Scene* incoming, FlipAxis axis);
  TransitionFlip(FlipAxis axis, bool zoomed) : axis_(axis), zoomed_(zoomed) { playInTwoHalves(); }

  FlipAxis getAxis() const { return axis_; }
  bool isZoomed() const { return zoomed_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  FlipAxis axis_;
  bool zoomed_;
};

}  // namespace engine
