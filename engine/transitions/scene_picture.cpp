#include "engine/transitions/scene_picture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/render/gl_context.h"
#include "engine/scene/node.h"

namespace engine {

ScenePicture::~ScenePicture() {
  releaseTarget();
}

void ScenePicture::releaseTarget() {
  if (GLContext::hasCurrent()) {
    if (target_.framebuffer) glDeleteFramebuffers(1, &target_.framebuffer);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
  }
  target_ = RenderTarget();
  depthStencil_ = 0;
  texture_.reset();
}

bool ScenePicture::prepareTarget(int width, int height) {
  if (texture_ && texture_->getPixelsWide() == width && texture_->getPixelsHigh() == height)
    return true;
  releaseTarget();
  texture_ = Texture2D::createRenderTarget(width, height);
  if (!texture_ || !texture_->getName()) {
    texture_.reset();
    return false;
  }
  glGenFramebuffers(1, &target_.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(),
                         0);
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::error("ScenePicture", "off-screen picture %dx%d incomplete (0x%x)", width, height, status);
    releaseTarget();
    return false;
  }
  target_.viewport = Rect(0, 0, float(width), float(height));
  return true;
}

bool ScenePicture::capture(Renderer& renderer, Node* scene) {
  auto* gl = dynamic_cast<GLRenderer*>(&renderer);
  Director* director = Director::getInstance();
  if (!gl || !scene || !director->getView() || !GLContext::hasCurrent()) return false;
  const Size pixels = director->getView()->getViewportRect().size;
  const int width = std::max(1, static_cast<int>(std::lround(pixels.width)));
  const int height = std::max(1, static_cast<int>(std::lround(pixels.height)));
  designSize_ = director->getWinSize();
  bool ready = false;
  gl->addCustomCommand([&] {
    ready = prepareTarget(width, height);
    // Creating the target rebinds the frame buffer; the outer target comes back.
    if (!ready) {
      glBindFramebuffer(GL_FRAMEBUFFER, gl->currentTarget().framebuffer);
      return;
    }
    target_.projection = Mat4::ortho(0, designSize_.width, 0, designSize_.height);
    gl->pushTarget(target_);
    glClearColor(0, 0, 0, 0);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  });
  if (!ready) return false;
  scene->visit(renderer, AffineTransform::identity());
  gl->addCustomCommand([gl] { gl->popTarget(); });
  return true;
}

Vertex ScenePicture::vertex(Vec2 source, Vec2 world, Color4B color) const {
  // Render targets keep rows bottom-up, like the design space.
  const float u = designSize_.width > 0 ? source.x / designSize_.width : 0;
  const float v = designSize_.height > 0 ? source.y / designSize_.height : 0;
  return {world, color, u, v};
}

Quad ScenePicture::quad(const Rect& source, const AffineTransform& placement,
                        const AffineTransform& toWorld, Color4B color) const {
  const AffineTransform t = toWorld * placement;
  const Vec2 bl{source.minX(), source.minY()}, br{source.maxX(), source.minY()};
  const Vec2 tl{source.minX(), source.maxY()}, tr{source.maxX(), source.maxY()};
  return {vertex(bl, t.apply(bl), color), vertex(br, t.apply(br), color),
          vertex(tl, t.apply(tl), color), vertex(tr, t.apply(tr), color)};
}

void ScenePicture::draw(Renderer& renderer, const Quad* quads, size_t count) const {
  if (texture_)
    renderer.drawQuads(texture_.get(), BlendFunc::premultiplied(), nullptr, quads, count);
}

void ScenePicture::draw(Renderer& renderer, const Vertex* vertices, size_t vertexCount,
                        const uint16_t* indices, size_t indexCount) const {
  if (texture_)
    renderer.drawTriangles(texture_.get(), BlendFunc::premultiplied(), nullptr, vertices,
                           vertexCount, indices, indexCount);
}

Color4B ScenePicture::tint(float opacity, float shade) {
  const float a = std::clamp(opacity, 0.0f, 1.0f);
  const float s = std::clamp(shade, 0.0f, 1.0f);
  const auto alpha = static_cast<uint8_t>(std::lround(a * 255));
  const auto rgb = static_cast<uint8_t>(std::lround(a * s * 255));
  return {rgb, rgb, rgb, alpha};
}

}  // namespace engine
