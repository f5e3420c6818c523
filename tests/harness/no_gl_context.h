#pragma once

// No GL context is current while a NoGLContext lives, so no render texture
// can be made; the headless context comes back when it goes.

#include <EGL/egl.h>

#include "engine/render/gl_context.h"

namespace play {

class NoGLContext {
 public:
  NoGLContext() : display_(eglGetCurrentDisplay()) {
    if (display_ != EGL_NO_DISPLAY)
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  ~NoGLContext() {
    if (display_ != EGL_NO_DISPLAY) engine::GLContext::makeHeadlessCurrent();
  }
  NoGLContext(const NoGLContext&) = delete;
  NoGLContext& operator=(const NoGLContext&) = delete;

 private:
  EGLDisplay display_;
};

}  // namespace play
