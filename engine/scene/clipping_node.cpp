#include "engine/scene/clipping_node.h"

#include <GLES2/gl2.h>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/draw_order.h"

namespace engine {
namespace {

// Each nested clip owns one stencil bit.
constexpr int kStencilBits = 8;

}  // namespace

ClippingNode* ClippingNode::create() {
  return createInitialized<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = create();
  if (node) node->setStencil(stencil);
  return node;
}

bool ClippingNode::init() {
  return Node::init();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  auto* gl = dynamic_cast<GLRenderer*>(&renderer);
  if (!stencil_ || !gl || !GLContext::hasCurrent()) {
    Node::visit(renderer, parentToWorld);
    return;
  }
  const int outer = gl->stencilLayer();
  if (outer + 1 >= kStencilBits) {
    log::warning("ClippingNode", "more than %d nested clips; drawing unclipped", kStencilBits);
    Node::visit(renderer, parentToWorld);
    return;
  }

  const int layer = outer + 1;
  const GLuint layerBit = 1u << layer;
  const bool inverted = inverted_;
  gl->addCustomCommand([&] {
    glEnable(GL_STENCIL_TEST);
    // Start this layer's bit as "drawable" when inverted, "not" otherwise.
    // The outermost clip of a target owns every bit, so it clears depth and
    // stencil whole, which is far cheaper than clearing one bit of them.
    const bool outermost = layer == 0;
    glStencilMask(outermost ? 0xff : layerBit);
    glClearStencil(inverted ? 0xff : 0);
    glClear(outermost ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    glStencilMask(layerBit);
    // Stencil fragments never reach the colour buffer; they set or clear the
    // bit. With colour writes off the driver need not blend them either.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_NEVER, static_cast<GLint>(layerBit), layerBit);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
  });

  if (alphaThreshold_ < 1) {
    if (!alphaTest_)
      alphaTest_ = ProgramState::createWithProgramKey(ProgramCache::kPositionTextureColorAlphaTest);
    if (alphaTest_) alphaTest_->setUniformFloat(ProgramCache::kAlphaValueUniform, alphaThreshold_);
  }
  RefPtr<ProgramState> previousOverride = gl->getProgramStateOverride();
  if (alphaThreshold_ < 1 && alphaTest_) gl->setProgramStateOverride(alphaTest_.get());
  const Node* stencilParent = stencil_->getParent();
  const AffineTransform stencilSpace = stencilParent ? stencilParent->getNodeToWorldTransform()
                                                     : parentToWorld * getNodeToParentTransform();
  {
    // The clip holds in every pass that draws one of its children.
    DrawOrder::Unfiltered whole;
    stencil_->visit(renderer, stencilSpace);
  }
  gl->addCustomCommand([] { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); });
  gl->setProgramStateOverride(previousOverride.get());

  gl->setStencilLayer(layer);
  Node::visit(renderer, parentToWorld);
  gl->setStencilLayer(outer);
}

}  // namespace engine
