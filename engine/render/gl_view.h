#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/view.h"

namespace engine {

// A view that draws with OpenGL ES 2: clears its framebuffer, maps the
// design space onto the viewport and hands the renderer to the frame's drawing.
class GLView : public View {
 public:
  void renderFrame(const FrameDrawing& draw) override;

  void setClearColor(const Color4F& color) { clearColor_ = color; }
  // The frame's pixels as RGBA8, first row at the top.
  std::vector<uint8_t> readPixels();
  // Writes the current frame as a PNG (RGB unless `withAlpha`); false on failure.
  bool saveScreenshot(const std::string& path, bool withAlpha = false);
  // Called after each frame is drawn and before it is shown, while its pixels
  // can still be read (a window's are gone once its buffers swap); empty to stop.
  void setDrawnFrameObserver(std::function<void()> observer) {
    drawnFrameObserver_ = std::move(observer);
  }
  uint32_t drawCallsLastFrame() const { return drawCallsLastFrame_; }
  uint32_t quadsLastFrame() const { return quadsLastFrame_; }

 protected:
  GLView() = default;

  virtual uint32_t framebuffer() const = 0;
  virtual void makeCurrent() = 0;
  virtual void present() {}

 private:
  Color4F clearColor_{0, 0, 0, 1};
  std::function<void()> drawnFrameObserver_;
  uint32_t drawCallsLastFrame_ = 0;
  uint32_t quadsLastFrame_ = 0;
};

// Draws into a framebuffer object of the frame size on the surfaceless EGL
// context: no display needed.
class HeadlessGLView : public GLView {
 public:
  // Null when there is no GL ES 2 (logged).
  static HeadlessGLView* create(const std::string& name, Size frameSize);
  void setFrameSize(Size size) override;

 protected:
  ~HeadlessGLView() override;
  uint32_t framebuffer() const override { return framebuffer_; }
  void makeCurrent() override;
  void present() override;

 private:
  HeadlessGLView() = default;
  bool createFramebuffer();
  void deleteFramebuffer();

  uint32_t framebuffer_ = 0;
  uint32_t colorBuffer_ = 0;
  uint32_t stencilBuffer_ = 0;
};

}  // namespace engine
