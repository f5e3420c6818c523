#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/transitions/scene_picture.h"
#include "engine/transitions/timed_transition.h"

namespace engine {

// The outgoing scene is a page turned over from its right edge to the left,
// uncovering the incoming scene beneath. The turned part curls back over the
// page as a shaded strip that bends near the fold.
class TransitionPageTurn : public TimedTransition {
 public:
  static constexpr int kStripColumns = 24;

  static TransitionPageTurn* create(float duration, Scene* incoming);

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  void drawFoldShadow(Renderer& renderer, const AffineTransform& parentToWorld, float fold,
                      float width);
  void drawFlap(Renderer& renderer, const AffineTransform& parentToWorld, float fold);

  ScenePicture page_;
  std::vector<Vertex> strip_;
  std::vector<uint16_t> indices_;
};

}  // namespace engine
