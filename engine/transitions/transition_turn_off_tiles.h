#pragma once

#include <vector>

#include "engine/transitions/scene_picture.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// The outgoing scene's tiles switch off one by one in a random order,
// showing the incoming scene behind them.
class TransitionTurnOffTiles : public TimedTransition {
 public:
  static TransitionTurnOffTiles* create(float duration, Scene* incoming);
  void onEnter() override;

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  // offAt_[tile] is the tile's place in the switching order.
  std::vector<int> offAt_;
  ScenePicture outgoing_;
  std::vector<Quad> quads_;
};

}  // namespace engine
