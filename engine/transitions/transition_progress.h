#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/transitions/scene_picture.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// The shape through which the incoming scene is uncovered.
enum class ProgressShape {
  Corner,               // a box growing from the bottom-left corner
  Horizontal,           // a bar growing from the left edge
  Vertical,             // a bar growing from the bottom edge
  InsideOut,            // a box growing from the centre
  OutsideIn,            // the outgoing scene shrinking to the centre
  RadialAnticlockwise,  // a sweep from twelve o'clock, anticlockwise
  RadialClockwise,      // the same sweep, clockwise
};

// The incoming scene shows through a shape that grows until it fills the screen.
class TransitionProgress : public TimedTransition {
 public:
  static TransitionProgress* create(float duration, Scene* incoming, ProgressShape shape);
  explicit TransitionProgress(ProgressShape shape) : shape_(shape) {}

  ProgressShape getShape() const { return shape_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  void drawSweep(Renderer& renderer, const AffineTransform& parentToWorld, bool clockwise);

  ProgressShape shape_;
  ScenePicture picture_;
  std::vector<Vertex> fan_;
  std::vector<uint16_t> indices_;
};

}  // namespace engine
