#pragma once

#include <string>

#include "engine/render/gl_view.h"

struct SDL_Window;

namespace engine {

// An SDL2 window with its own GL ES 2 context (RGBA8, depth 24, stencil 8).
// The frame size is the drawable size in pixels; window events are pumped by
// the host loop, which tells the view about resizes and closing.
class WindowGLView : public GLView {
 public:
  // Null (logged) when there is no display or no GL ES 2 for it.
  static WindowGLView* create(const std::string& title, Size windowSize);

  // Re-reads the drawable size after the window changed size.
  void refreshFrameSize();
  // Frame pixels per window point (above 1 on high-density screens).
  Vec2 getPixelsPerPoint() const;
  void close() { open_ = false; }
  bool isOpen() const override { return open_; }
  SDL_Window* getWindow() const { return window_; }

 protected:
  ~WindowGLView() override;
  uint32_t framebuffer() const override { return 0; }
  void makeCurrent() override;
  void present() override;

 private:
  WindowGLView() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool open_ = true;
};

}  // namespace engine
