/*
 * A frame makes the context current, clears the framebuffer, pushes one target that maps the
 * design space onto the viewport, runs the caller's drawing and pops the target before the counts
 * are read and the frame is presented. Reading pixels flushes the shared renderer first, then
 * turns the rows over. The headless view supplies the framebuffer itself, from renderbuffers it
 * rebuilds whenever the frame size changes.
 */
#include "engine/render/gl_view.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/png_codec.h"

namespace engine {

void GLView::renderFrame(const FrameDrawing& draw) {
  makeCurrent();
  // With no context the frame is dropped before any GL call: the observer is not called, and the
  // counts keep the values of the frame before.
  if (!GLContext::hasCurrent()) return;
  GLRenderer& renderer = GLRenderer::getInstance();
  renderer.beginFrame();
  // Bound here because the clear comes before pushTarget. glClear is not limited by the viewport,
  // so parts of the frame outside the view's rect get the clear colour too.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glViewport(0, 0, static_cast<GLsizei>(frameSize_.width), static_cast<GLsizei>(frameSize_.height));
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  // Colour only: nothing tests depth, and each clip clears the stencil it
  // uses before it draws its mask, so clearing them here would only cost.
  glClear(GL_COLOR_BUFFER_BIT);
  RenderTarget target;
  target.framebuffer = framebuffer();
  target.viewport = getViewportRect();
  target.projection = Mat4::ortho(0, designSize_.width, 0, designSize_.height);
  renderer.pushTarget(target);
  if (draw) draw(renderer);
  renderer.popTarget();
  // Popping executes the batch still queued, so counts read any earlier would miss its draw call.
  drawCallsLastFrame_ = renderer.drawCallsThisFrame();
  quadsLastFrame_ = renderer.quadsThisFrame();
  if (drawnFrameObserver_) drawnFrameObserver_();
  present();
}

std::vector<uint8_t> GLView::readPixels() {
  makeCurrent();
  const int width = static_cast<int>(frameSize_.width);
  const int height = static_cast<int>(frameSize_.height);
  // The cast comes first so that the whole product is worked out in size_t; 1920x1080 needs
  // 8,294,400 bytes. Without a context the caller still gets a buffer of this size, filled with
  // zeros.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  if (!GLContext::hasCurrent() || pixels.empty()) return pixels;
  // Queued geometry has to reach the framebuffer before it is read. The bind follows the flush, so
  // the read comes from this view whatever was bound until then.
  GLRenderer::getInstance().flush();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL hands rows bottom-up; callers get the image the right way up.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> swap(row);
  // Rows swap in pairs from the outside in. With height 5, rows 0 and 4 swap, then 1 and 3, and
  // row 2 stays where it is.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* top = &pixels[static_cast<size_t>(y) * row];
    uint8_t* bottom = &pixels[static_cast<size_t>(height - 1 - y) * row];
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return pixels;
}

bool GLView::saveScreenshot(const std::string& path, bool withAlpha) {
  std::string error;
  if (!writeFramebufferPng(path, readPixels(), static_cast<int>(frameSize_.width),
                           static_cast<int>(frameSize_.height), withAlpha, error)) {
    log::error("GLView", "screenshot '%s' not written: %s", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

HeadlessGLView* HeadlessGLView::create(const std::string& name, Size frameSize) {
  // The context comes first because createFramebuffer makes GL calls straight away.
  if (!GLContext::makeHeadlessCurrent()) return nullptr;
  auto* view = new HeadlessGLView();
  view->name_ = name;
  view->frameSize_ = frameSize;
  view->designSize_ = frameSize;
  if (!view->createFramebuffer()) {
    view->release();
    return nullptr;
  }
  view->autorelease();
  return view;
}

HeadlessGLView::~HeadlessGLView() {
  deleteFramebuffer();
}

void HeadlessGLView::makeCurrent() {
  GLContext::makeHeadlessCurrent();
}

void HeadlessGLView::present() {
  // Nothing swaps here, and a swap is what hands a window's frame to the GPU:
  // unflushed, the driver would hold frame after frame of commands in memory.
  glFlush();
}

void HeadlessGLView::setFrameSize(Size size) {
  // An empty or negative size is ignored, and the old size and framebuffer stay in use.
  if (size.width <= 0 || size.height <= 0) return;
  View::setFrameSize(size);
  // deleteFramebuffer does nothing without a current context, and createFramebuffer then
  // overwrites the three names, so the old objects could no longer be deleted.
  makeCurrent();
  deleteFramebuffer();
  createFramebuffer();
}

bool HeadlessGLView::createFramebuffer() {
  const auto width = static_cast<GLsizei>(frameSize_.width);
  const auto height = static_cast<GLsizei>(frameSize_.height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &colorBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  // Core ES 2 has only 16-bit colour formats for renderbuffers; eight bits a channel come from an
  // extension, hence the OES name.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  // Clips need a stencil; nothing tests depth.
  glGenRenderbuffers(1, &stencilBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // On failure the names stay in the members, where deleteFramebuffer can still find them.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::error("GLView", "frame buffer %dx%d incomplete (0x%x)", width, height, status);
    return false;
  }
  return true;
}

void HeadlessGLView::deleteFramebuffer() {
  if (!GLContext::hasCurrent()) return;
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (stencilBuffer_) glDeleteRenderbuffers(1, &stencilBuffer_);
  // Zero marks a name as absent, so a second call deletes nothing.
  framebuffer_ = colorBuffer_ = stencilBuffer_ = 0;
}

}  // namespace engine
