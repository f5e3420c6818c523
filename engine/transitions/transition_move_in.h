#pragma once

#include "engine/transitions/timed_transition.h"

namespace engine {

// The incoming scene moves in from one side of the screen. The moving-in
// form covers the outgoing scene, which stays put; the sliding form pushes
// the outgoing scene out of the other side.
class TransitionMoveIn : public TimedTransition {
 public:
  static TransitionMoveIn* create(float duration, Scene* incoming, TransitionEdge from);
  static TransitionMoveIn* createSliding(float duration, Scene* incoming, TransitionEdge from);
  TransitionMoveIn(TransitionEdge from, bool pushesOut) : from_(from), pushesOut_(pushesOut) {}

  TransitionEdge getEdge() const { return from_; }
  bool pushesOut() const { return pushesOut_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  TransitionEdge from_;
  bool pushesOut_;
};

}  // namespace engine
