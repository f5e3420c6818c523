#pragma once

#include "engine/transitions/scene_picture.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// How the outgoing scene is cut: into columns that part up and down, or into
// rows that part left and right.
enum class SplitAxis { Columns, Rows };

// The outgoing scene splits into three strips that move apart in turn
// directions, uncovering the incoming scene.
class TransitionSplit : public TimedTransition {
 public:
  static constexpr int kStrips = 3;

  static TransitionSplit* create(float duration, Scene* incoming, SplitAxis axis);
  explicit TransitionSplit(SplitAxis axis) : axis_(axis) {}

  SplitAxis getAxis() const { return axis_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  SplitAxis axis_;
  ScenePicture outgoing_;
};

}  // namespace engine
