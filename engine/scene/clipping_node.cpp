#include "engine/scene/clipping_node.h"

#include <GLES2/gl2.h>

#include <functional>
#include <optional>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/draw_order.h"

namespace engine {
namespace {

// Each nested clip owns one stencil bit.
constexpr int kStencilBits = 8;

// Collects where a node's geometry lands, drawing nothing. Custom GL work
// inside it leaves the area unknown.
class AreaCollector : public Renderer {
 public:
  void drawQuads(Texture2D*, BlendFunc, ProgramState*, const Quad* quads, size_t count) override {
    for (size_t i = 0; quads && i < count; ++i)
      for (const Vertex* v : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr})
        area.add(v->position);
  }
  void drawTriangles(Texture2D*, BlendFunc, ProgramState*, const Vertex* vertices,
                     size_t vertexCount, const uint16_t*, size_t) override {
    for (size_t i = 0; vertices && i < vertexCount; ++i) area.add(vertices[i].position);
  }
  void addCustomCommand(std::function<void()>) override { known = false; }
  void flush() override {}
  uint32_t drawCallsThisFrame() const override { return 0; }

  DrawnArea area;
  bool known = true;
};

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
  const Node* stencilParent = stencil_->getParent();
  const AffineTransform stencilSpace = stencilParent ? stencilParent->getNodeToWorldTransform()
                                                     : parentToWorld * getNodeToParentTransform();
  // Nothing shows outside the mask, so the stencil clear and everything the
  // clip draws are cut to the mask's pixels (an inverted clip shows the rest).
  const std::optional<PixelBox> outerScissor = gl->scissor();
  if (!inverted) {
    AreaCollector mask;
    drawMask(mask, stencilSpace);
    if (mask.known) {
      const PixelBox box = gl->pixelsCovering(mask.area);
      gl->setScissor(outerScissor ? outerScissor->intersection(box) : box);
    }
  }
  gl->addCustomCommand([&] {
    glEnable(GL_STENCIL_TEST);
    // Start this layer's bit as "drawable" when inverted, "not" otherwise.
    // The outermost clip of a target owns every bit, so it clears the
    // stencil whole, which is far cheaper than clearing one bit of it.
    const bool outermost = layer == 0;
    glStencilMask(outermost ? 0xff : layerBit);
    glClearStencil(inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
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
  drawMask(renderer, stencilSpace);
  gl->addCustomCommand([] { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); });
  gl->setProgramStateOverride(previousOverride.get());

  gl->setStencilLayer(layer);
  Node::visit(renderer, parentToWorld);
  gl->setStencilLayer(outer);
  gl->setScissor(outerScissor);
}

void ClippingNode::drawMask(Renderer& renderer, const AffineTransform& stencilSpace) {
  // The clip holds in every pass that draws one of its children.
  DrawOrder::Unfiltered whole;
  ++masksBeingDrawn_;
  stencil_->visit(renderer, stencilSpace);
  --masksBeingDrawn_;
}

}  // namespace engine
