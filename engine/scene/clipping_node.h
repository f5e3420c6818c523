#pragma once

#include "engine/base/ref.h"
#include "engine/render/program_state.h"
#include "engine/scene/node.h"

namespace engine {

// Shows its children only where the stencil node draws (or only where it
// does not, when inverted). With an alpha threshold below 1, stencil pixels
// whose alpha is at most the threshold do not count. The stencil may also be
// part of the tree elsewhere; it is then placed by its own world transform,
// otherwise it sits in this node's space like a child. A clip that is not
// inverted cuts all its drawing to the box of pixels its mask touches.
class ClippingNode : public Node {
 public:
  ClippingNode() = default;
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  bool init() override;

  void setStencil(Node* stencil) { stencil_ = stencil; }
  Node* getStencil() const { return stencil_.get(); }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  // True while some clip draws its mask: then every fragment may count, the
  // transparent ones too, so nothing may leave out what looks empty.
  static bool isDrawingMask() { return masksBeingDrawn_ > 0; }

 private:
  // Visits the stencil as its mask pass does.
  void drawMask(Renderer& renderer, const AffineTransform& stencilSpace);

  static inline int masksBeingDrawn_ = 0;
  RefPtr<Node> stencil_;
  RefPtr<ProgramState> alphaTest_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
};

}  // namespace engine
