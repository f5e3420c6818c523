#pragma once

#include "engine/transitions/scene_picture.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// The incoming scene fades in over the outgoing one, as one picture.
class TransitionCrossFade : public TimedTransition {
 public:
  static TransitionCrossFade* create(float duration, Scene* incoming);

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  ScenePicture incoming_;
};

}  // namespace engine
