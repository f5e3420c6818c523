#pragma once

#include <vector>

#include "engine/transitions/scene_picture.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// Where the tiles of the outgoing scene start to shrink away.
enum class TileSweep { FromBottomLeft, FromTopRight, Upwards, Downwards };

// The outgoing scene breaks into tiles that shrink to nothing in a wave
// across the screen, uncovering the incoming scene.
class TransitionFadeTiles : public TimedTransition {
 public:
  static TransitionFadeTiles* create(float duration, Scene* incoming, TileSweep sweep);
  explicit TransitionFadeTiles(TileSweep sweep) : sweep_(sweep) {}

  TileSweep getSweep() const { return sweep_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  // How far along the wave a tile centre lies, 0 to 1.
  float waveDistance(Vec2 center, Size size) const;

  TileSweep sweep_;
  ScenePicture outgoing_;
  std::vector<Quad> quads_;
};

}  // namespace engine
