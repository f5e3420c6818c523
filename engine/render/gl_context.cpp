/*
 * Provides a current GL ES 2 context and answers whether there is one. It can come from two
 * places: an EGL context made here without any surface, kept in headless(), or one made elsewhere
 * and announced through setExternalContextCurrent. gExternalCurrent records which of them counts,
 * and hasCurrent is the test that rendering code makes before it calls GL. Either way, the
 * context's texture limit is passed on to the image decoder.
 */
#include "engine/render/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/base/log.h"
#include "engine/render/png_codec.h"

namespace engine {
namespace {

// Images larger than the context can hold as a texture are refused at decoding.
void limitImagesToTextureSize() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  // If the query leaves 0, the decoder's present limit stays in force.
  if (side > 0) setMaxDecodedImageSide(side);
}

// `failed` makes a failed creation final, so later calls return false at once instead of repeating
// the attempt and its log line.
struct HeadlessState {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  bool failed = false;
};

HeadlessState& headless() {
  static HeadlessState state;
  return state;
}

bool gExternalCurrent = false;

EGLDisplay openSurfacelessDisplay() {
  // This is an extension entry point, so it is looked up at run time; a null pointer means EGL
  // does not offer it.
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool createHeadless(HeadlessState& state) {
  state.display = openSurfacelessDisplay();
  EGLint major = 0, minor = 0;
  if (state.display == EGL_NO_DISPLAY || !eglInitialize(state.display, &major, &minor)) {
    log::error("GLContext", "no surfaceless EGL display (error 0x%x)", eglGetError());
    return false;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_STENCIL_SIZE,
                                     8,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // When nothing matches, `count` stays 0 and the context is created with EGL_NO_CONFIG_KHR
  // instead.
  eglChooseConfig(state.display, configAttributes, &config, 1, &count);
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // Drawing goes to framebuffer objects, so a context without a config will do.
  state.context = eglCreateContext(state.display, count > 0 ? config : EGL_NO_CONFIG_KHR,
                                   EGL_NO_CONTEXT, contextAttributes);
  if (state.context == EGL_NO_CONTEXT) {
    log::error("GLContext", "eglCreateContext failed (error 0x%x)", eglGetError());
    return false;
  }
  // Both surfaces are absent, so there is no default framebuffer to draw into: a framebuffer
  // object must be bound first.
  if (!eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, state.context)) {
    log::error("GLContext", "eglMakeCurrent failed (error 0x%x)", eglGetError());
    return false;
  }
  log::info("GLContext", "headless GL ES 2 context on EGL %d.%d: %s", major, minor,
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // The limit is read from GL, so this has to follow eglMakeCurrent.
  limitImagesToTextureSize();
  return true;
}

}  // namespace

bool GLContext::makeHeadlessCurrent() {
  HeadlessState& state = headless();
  if (state.failed) return false;
  if (state.context == EGL_NO_CONTEXT) {
    if (!createHeadless(state)) {
      state.failed = true;
      return false;
    }
  } else if (!eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, state.context)) {
    // Unlike a failed creation, this is not remembered, and the next call tries again.
    return false;
  }
  // From here hasCurrent goes by EGL's answer and no longer by the external flag.
  gExternalCurrent = false;
  return true;
}

void GLContext::setExternalContextCurrent(bool current) {
  gExternalCurrent = current;
  // The caller must have made its context current already, since this queries GL.
  if (current) limitImagesToTextureSize();
}

bool GLContext::hasCurrent() {
  if (gExternalCurrent) return true;
  const HeadlessState& state = headless();
  // EGL's current context belongs to the calling thread, so another thread gets false for the same
  // headless context.
  return state.context != EGL_NO_CONTEXT && eglGetCurrentContext() == state.context;
}

std::string GLContext::rendererName() {
  if (!hasCurrent()) return {};
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace engine
